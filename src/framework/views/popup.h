#pragma once

#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// A dialog. It opens at once or, with `isIndependant: false`, waits for its turn in the `PopupManager`'s queue.
///
/// A queued popup that is hidden by other means than `Close` holds up the queue.
class Popup : public View {
public:
    void Describe(Fields& f) override;

    /// `initialize` runs just before the popup shows, and `onClose` just after it hides.
    void Open(Callback initialize, Callback onClose);
    void Open() { Open({}, {}); }

    /// On a queued popup this closes whichever one the queue is showing.
    virtual void Close();

protected:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Button> _close;

private:
    bool _isIndependant = true;
    int _priority = 0;
    Callback _onClose;
};

/// A popup that shows a `T`, which it keeps a copy of while it waits in the queue.
template <class T>
class PopupOf : public Popup {
public:
    void Open(T data, Callback onClose = {}) {
        Popup::Open([this, data = std::move(data)] { Initialize(data); }, std::move(onClose));
    }

protected:
    virtual void Initialize(const T& data) = 0;
};

}  // namespace Korvane
