// The ways out to the maker: the contact row that several panels carry, the social pages and the share sheet.
#pragma once

#include <string>

#include "engine/contract/LevelHost.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Congratulation;
class Feedback;
class LinkOpener;
class Sounds;
struct Platform;
struct Settings;

class Links : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        Sounds& sounds;
        Congratulation& congratulation;
        Feedback& feedback;
        LinkOpener& linkOpener;
    };
    explicit Links(const Neighbours& neighbours) : use_(neighbours) {}

    /// Wires the five buttons of a `contactRow` inside `panel`.
    void wireContactRow(Clip& panel);
    /// Opens the page or the feedback mail, with the tap sound.
    void open(ContactLink link);
    /// What a contact row does: the same, except that while stars are being awarded only the messenger
    /// answers.
    void openFromRow(ContactLink link);

    void shareGameFun();

private:
    const std::string& pageOf(ContactLink link) const;

    Neighbours use_;
};

}  // namespace brindlemark
