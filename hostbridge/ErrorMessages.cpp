#include "hostbridge/ErrorMessages.h"

#include "resources/ResourceIds.h"

#include <OrvanScanUI/Results.h>

namespace Quelto {

namespace {

constexpr wchar_t kFeederHelp[] =
    L"\n\nFor additional help, refer to your product's User Guide or document feeder documentation.";
constexpr wchar_t kScanFeatureHint[] = L"\n\nIn addition, verify that the scan feature is enabled.";
constexpr wchar_t kDocumentSizeRemedies[] =
    L"\n\nTo reduce the size, try one of the following:"
    L"\n\t- Scan with a lower resolution."
    L"\n\t- Scan with a lower bit-depth (e.g., black & white vs. grayscale vs. color)."
    L"\n\t- Reduce the number of pages that are scanned.";

ErrorMessageChoice Message(UINT stringId, std::wstring suffix = {})
{
    ErrorMessageChoice choice;
    choice.stringId = stringId;
    choice.suffix = std::move(suffix);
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
        return Message(IDS_ERROR_FEEDER_JAMMED, kFeederHelp);
    case HostError::FeederMisfeed:
    case HostError::MultipleFeed:
        return Message(IDS_ERROR_FEEDER_MISFEED, kFeederHelp);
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
        return Message(IDS_ERROR_SETTINGS_NOT_APPLIED, kScanFeatureHint);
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
        return Message(IDS_ERROR_DOCUMENT_TOO_LARGE, kDocumentSizeRemedies);
    default:
        return Message(defaultStringId);
    }
}

} // namespace Quelto
