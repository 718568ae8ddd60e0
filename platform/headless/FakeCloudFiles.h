// One account's saved games, in memory. Each kind of request can be made to fail, or to go unanswered.
#pragma once

#include <map>
#include <string>

#include "platform/services/CloudFiles.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class FakeCloudFiles : public CloudFiles {
public:
    enum class Request { List, Open, Create, Save };
    enum class Fault { None, Error, Silence, Conflict };

    explicit FakeCloudFiles(EventLoop& loop) : loop_(loop) {}

    /// The content of each saved game, by name.
    std::map<std::string, std::string> files;
    std::map<Request, Fault> faults;
    Time delay = 100ms;

    /// How many requests of each kind have been made.
    std::map<Request, int> asked;

    void list(const Owner& owner, std::function<void(std::optional<Names>)> onAnswer) override;
    void open(const Owner& owner, const std::string& name,
              std::function<void(std::optional<Bytes>)> onAnswer) override;
    void create(const Owner& owner, const std::string& name, std::function<void(bool)> onAnswer) override;
    void save(const Owner& owner, CloudFile file, std::function<void(SaveResult)> onAnswer) override;

private:
    void answer(const Owner& owner, Request request, std::function<void(Fault)> action);

    EventLoop& loop_;
};

}  // namespace brindlemark
