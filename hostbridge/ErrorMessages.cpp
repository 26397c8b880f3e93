#include "hostbridge/ErrorMessages.h"

#include "resources/ResourceIds.h"

#include <OrvanScanUI/Results.h>

namespace Quelto {

namespace {

ErrorMessageChoice Message(UINT stringId, UINT suffixStringId = 0)
{
    ErrorMessageChoice choice;
    choice.stringId = stringId;
    choice.suffixStringId = suffixStringId;
    return choice;
}

} // namespace

ErrorMessageChoice ChooseErrorMessage(HRESULT code, UINT defaultStringId, bool reportsDirtyFeeder)
{
    switch (code) {
    case HostError::DiskFull:
        return Message(IDS_ERROR_DISK_FULL);
    case HostError::OutOfMemory:
        return Message(IDS_ERROR_OUT_OF_MEMORY);
    case HostError::FeederJammed:
        if (reportsDirtyFeeder)
            return Message(IDS_ERROR_ORIGINAL_JAMMED);
        return Message(IDS_ERROR_FEEDER_JAMMED, IDS_HELP_FEEDER_DOCUMENTATION);
    case HostError::FeederMisfeed:
    case HostError::MultipleFeed:
        return Message(IDS_ERROR_FEEDER_MISFEED, IDS_HELP_FEEDER_DOCUMENTATION);
    case HostError::DeviceOffline:
    case HostError::DeviceCommunicationFailed: {
        ErrorMessageChoice choice = Message(IDS_ERROR_SCANNER_UNREACHABLE);
        choice.diagnosticToolFirst = true;
        return choice;
    }
    case HostError::DeviceBusy:
    case HostError::DeviceLocked:
        return Message(IDS_ERROR_SCANNER_IN_USE);
    case HostError::DeviceRejectedSettings:
        return Message(IDS_ERROR_SETTINGS_NOT_APPLIED, IDS_HINT_SCAN_FEATURE_ENABLED);
    case HostError::FeederCoverOpen:
        return Message(IDS_ERROR_ADF_COVER_OPEN);
    case HostError::ApplicationInUse:
        return Message(IDS_ERROR_APPLICATION_IN_USE);
    case HostError::ResolutionTooHighForFeeder: {
        ErrorMessageChoice choice = Message(IDS_ERROR_ADF_RESOLUTION_TOO_HIGH);
        choice.withMaxAdfResolution = true;
        return choice;
    }
    case HostError::ShortcutMissing:
        return Message(IDS_ERROR_SHORTCUT_NOT_FOUND);
    case HostError::OcrNotInstalled:
        return Message(IDS_ERROR_NO_OCR_SOFTWARE);
    case HostError::NoDefaultApplication:
        return Message(IDS_ERROR_NO_DEFAULT_APPLICATION);
    case HostError::NoEmailApplication:
        return Message(IDS_ERROR_EMAIL_NOT_FOUND);
    case HostError::EmailFailed:
        return Message(IDS_ERROR_EMAIL_NOT_OPENED);
    case HostError::DocumentTooLarge:
        return Message(IDS_ERROR_DOCUMENT_TOO_LARGE, IDS_REMEDY_REDUCE_DOCUMENT_SIZE);
    default:
        return Message(defaultStringId);
    }
}

} // namespace Quelto
