// A listener that a panel gives a control: asked before a bound control stores a user's change (false keeps
// the stored value), and told about every click of an image button (whose answer is ignored). Not owned by
// the control; it must outlive the control or be cleared first. UI thread only.
#pragma once

class CNotifyHandler
{
public:
    virtual ~CNotifyHandler() = default;

    // controlId: the control's own id. value: the new value (0 for a click).
    virtual bool OnNotify(int controlId, int value) = 0;
};
