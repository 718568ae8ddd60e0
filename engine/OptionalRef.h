// A reference that may be left out of a list of named arguments.
#pragma once

namespace brindlemark {

template <class T>
class OptionalRef {
public:
    OptionalRef() = default;
    OptionalRef(T& object) : object_(&object) {}

    explicit operator bool() const { return object_ != nullptr; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace brindlemark
