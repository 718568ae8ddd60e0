/*
 * Answers cloud file requests from a map in memory, after a delay and with the fault set for that
 * kind of request. Each operation passes answer an action, and touches the files only when that
 * action runs, so it sees whatever they hold by then.
 */
#include "platform/headless/FakeCloudFiles.h"

namespace brindlemark {

void FakeCloudFiles::list(const Owner& owner, std::function<void(std::optional<Names>)> onAnswer) {
    answer(owner, Request::List, [this, onAnswer](Fault fault) {
        if (fault != Fault::None) return onAnswer(std::nullopt);
        Names names;
        for (const auto& file : files) names.push_back(file.first);
        onAnswer(names);
    });
}

void FakeCloudFiles::open(const Owner& owner, const std::string& name,
                          std::function<void(std::optional<Bytes>)> onAnswer) {
    answer(owner, Request::Open, [this, name, onAnswer](Fault fault) {
        // A missing name is answered like a fault, and testing for it first keeps the lookup below
        // from adding an empty file.
        if (fault != Fault::None || !files.contains(name)) return onAnswer(std::nullopt);
        onAnswer(toBytes(files[name]));
    });
}

void FakeCloudFiles::create(const Owner& owner, const std::string& name, std::function<void(bool)> onAnswer) {
    answer(owner, Request::Create, [this, name, onAnswer](Fault fault) {
        // An existing file keeps its content, and the answer is still true.
        if (fault == Fault::None) files.try_emplace(name);
        onAnswer(fault == Fault::None);
    });
}

void FakeCloudFiles::save(const Owner& owner, CloudFile file, std::function<void(SaveResult)> onAnswer) {
    answer(owner, Request::Save, [this, file = std::move(file), onAnswer](Fault fault) {
        if (fault != Fault::None)
            return onAnswer(fault == Fault::Conflict ? SaveResult::Conflict : SaveResult::Failed);
        files[file.name] = toText(file.content);
        onAnswer(SaveResult::Saved);
    });
}

void FakeCloudFiles::answer(const Owner& owner, Request request, std::function<void(Fault)> action) {
    ++asked[request];
    // Read when the request is made, so a later change to the faults does not affect answers
    // already on their way.
    const Fault fault = faults[request];
    // Under Silence the request is counted, but onAnswer is never called.
    if (fault != Fault::Silence)
        loop_.after(owner, delay, [action = std::move(action), fault] { action(fault); });
}

}  // namespace brindlemark
