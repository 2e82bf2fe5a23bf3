#pragma once
// A behaviour that listens to an on-screen control from its own code (it subscribes when it
// starts), so the control calls it although the scene binds nothing to the control's event.
// The scene check asks it which control that is.

namespace nl {

class Component;

class ControlSubscriber {
public:
    virtual ~ControlSubscriber() = default;
    /// The control it subscribes to once started; null when there is none.
    virtual const Component* subscribedControl() const = 0;
};

} // namespace nl
