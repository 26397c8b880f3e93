#include "hostbridge/devices/DeviceDialogs.h"

#include "foundation/logging/LogSource.h"
#include "hostbridge/devices/DeviceConfigDlg.h"
#include "hostbridge/devices/DevicePicker.h"

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

// A device dialog that names its window to the road from its initialisation until it has ended.
template <typename Dialog>
class CAnnouncedDialog : public Dialog
{
public:
    explicit CAnnouncedDialog(const ModalWindowListener& listener) : m_listener(listener) {}

    INT_PTR Run()
    {
        const INT_PTR result = this->DoModal(nullptr);
        m_listener(nullptr);
        return result;
    }

protected:
    bool OnInitDialog() override
    {
        const bool focusSet = Dialog::OnInitDialog();
        m_listener(this->Handle());
        return focusSet;
    }

private:
    const ModalWindowListener& m_listener;
};

} // namespace

INT_PTR RunDevicePicker(int& chosenIndex, const ModalWindowListener& listener)
{
    auto trace = kLogSource.Trace();
    CAnnouncedDialog<CSelectDeviceDlg> picker(listener);
    const INT_PTR result = picker.Run();
    chosenIndex = result == IDOK ? picker.PickedIndex() : 0;
    return result;
}

INT_PTR RunDeviceConfiguration(const ModalWindowListener& listener)
{
    auto trace = kLogSource.Trace();
    CAnnouncedDialog<CDeviceConfigDlg> configuration(listener);
    return configuration.Run();
}

} // namespace Quelto
