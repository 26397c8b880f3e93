// The save road: the pages are saved by the file settings (asking through the replace question and the
// Save As dialog when they say so), handed to the destination, and the after-saving action runs. The plan
// is SavePlan's; this file reads the settings, shows the questions and does what the answers say. A file
// that one save replaces is set aside first and comes back over any partial file when the save fails.
#include "hostbridge/ScanAppUISide.h"

#include "foundation/logging/LogSource.h"
#include "foundation/utils/PathUtils.h"
#include "hostbridge/Boundary.h"
#include "hostbridge/ReplacedFile.h"
#include "hostbridge/SaveAsDialog.h"
#include "hostbridge/SavePlan.h"
#include "resources/ResourceIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Settings.h>

namespace Quelto {

namespace {

const TarnLogging::CLogSourceFile kLogSource;

constexpr UINT kWarningStyle = MB_OK | MB_ICONWARNING;
constexpr UINT kReplaceStyle = MB_YESNO | MB_ICONWARNING;

// A folder of that name does not count as a file, and neither does a path whose attributes cannot
// be read; both answer false, so no replace question is asked for them.
bool FileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring StringSetting(IScanSettings& settings, SettingId id)
{
    std::wstring text;
    settings.GetString(text, id);
    return text;
}

// Gathers the values that PlanSave needs in one go, so that the plan and the dialog's layout rest
// on the same reading even if the store changes while a question is open.
SaveSettings ReadSaveSettings(IScanAppHostSide& host, IScanSettings& settings)
{
    SaveSettings read;
    read.type = static_cast<FileType>(settings.GetValue(SettingId::FileType));
    read.fileNamePreview = StringSetting(settings, SettingId::FileNamePreview);
    read.saveToFolder = StringSetting(settings, SettingId::SaveToFolder);
    TarnUtils::CPathUtils::GetUserLocalDocumentDirectory(read.documentsFolder);
    // Depends on read.type, which therefore has to be filled before this line.
    read.extension = host.GetFileExtension(read.type);
    read.fpMode = host.IsFpMode();
    read.pageCount = host.GetPageCount();
    read.separateFilePerPage = settings.GetValue(SettingId::SeparateFilePerPage) != 0;
    read.showSaveAsDialog = settings.GetValue(SettingId::ShowSaveAsDialog) == 1;
    read.destinationIsFile = settings.GetValue(SettingId::Destination) == kDestinationFile;
    read.localCopy = settings.GetValue(SettingId::SaveLocalCopy) != 0;
    return read;
}

} // namespace

HRESULT CScanAppUISide::SaveAndSendToDestination()
{
    // An exception inside SaveAndSend ends here as kUnexpectedFailure instead of reaching the
    // host.
    return Guarded("SaveAndSendToDestination", kUnexpectedFailure, [&] { return SaveAndSend(); });
}

HRESULT CScanAppUISide::SaveAndSend()
{
    auto trace = kLogSource.Trace();
    if (!g_settings)
        return kUnexpectedFailure;
    IScanSettings& settings = *g_settings;
    // The plan changes as the user answers, while this reading stays constant; the dialog and the
    // folder fall-back below go back to it.
    const SaveSettings read = ReadSaveSettings(m_host, settings);
    SavePlan plan = PlanSave(read);

    if (plan.nameTooLong) {
        MessageBoxId(nullptr, IDS_ERROR_NAME_TOO_LONG, nullptr, kWarningStyle);
        return RoadResult::Stopped;
    }

    bool showDialog = false;
    // The target is looked up before the dialog can change it, so this answer holds for the
    // planned path alone; later steps look again.
    switch (FirstQuestionOf(plan, FileExists(plan.Target()))) {
    case FirstQuestion::None:
        break;
    case FirstQuestion::ReplaceFile:
        // Any answer but Yes leads to the dialog, where another name can be chosen, so refusing to
        // replace does not end the save.
        showDialog = MessageBoxId(nullptr, IDS_ASK_REPLACE_FILE, nullptr, kReplaceStyle) != IDYES;
        break;
    case FirstQuestion::SaveAsDialog:
        showDialog = true;
        break;
    }

    // Runs until the user cancels or the file to be written is settled. A new dialog is built each
    // time round, and from the second time it offers the name chosen last, because ApplyChosenPath
    // has stored it in the plan.
    while (showDialog) {
        CSaveAsFileDialog dialog(*this, GetMainWindow(), {read.fpMode, read.pageCount, read.separateFilePerPage});
        // The dialog takes the extension without its dot, ".pdf" becoming "pdf". The test for
        // empty is needed because substr(1) throws on an empty string.
        dialog.SetDefaultExtension(plan.extension.empty() ? std::wstring() : plan.extension.substr(1));
        dialog.SetFileName(plan.name);
        dialog.UseFilter(BuildSaveFilter(read.type, settings.GetValue(SettingId::OcrLanguage)));
        dialog.SetOverwritePrompt(!plan.severalFiles);
        dialog.SetFolder(read.saveToFolder);
        if (dialog.DoModal(nullptr) != IDOK) {
            trace.LogFormat(TarnLogging::kLineDebug, L"the user cancelled the Save As dialog");
            return RoadResult::Stopped;
        }
        const std::wstring chosen = dialog.PathName();
        // Must come before the test below, which compares the plan's new target with the chosen
        // path. If "C:\Out\a.jpeg" was chosen and the extension is ".jpg", the target is
        // "C:\Out\a.jpg"; when that file exists, the user is asked about it, and any answer but
        // Yes shows the dialog again.
        ApplyChosenPath(plan, chosen);
        // The host writes the name with the type's own extension: when that is another file that exists,
        // the dialog did not ask about it.
        showDialog = MustAskAboutWrittenFile(plan, chosen, FileExists(plan.Target())) &&
                     MessageBoxId(nullptr, IDS_ASK_REPLACE_FILE, nullptr, kReplaceStyle) != IDYES;
    }

    // Empty when the chosen path had no folder part; the target has to be complete before the file
    // tests and the save below.
    if (plan.folder.empty())
        plan.folder = read.documentsFolder;

    // Decided on the final target, since the dialog may have moved it. An empty optional has two
    // meanings, nothing to set aside or a failed attempt, and setsAside tells them apart.
    const bool setsAside = SetsAside(plan, FileExists(plan.Target()));
    std::optional<CReplacedFile> replaced = setsAside ? CReplacedFile::SetAside(plan.Target()) : std::nullopt;
    if (setsAside) {
        if (!replaced) {
            trace.LogFormat(TarnLogging::kLineFailure, L"cannot set aside %s", plan.Target());
            ReportError(nullptr, 0, IDS_ERROR_SAVE_FAILED, nullptr);
            return RoadResult::Stopped;
        }
    }

    // Probed before the host is called, so that a folder that cannot be written ends the road with
    // a message and no save is started.
    if (!CanWriteToFolder(plan.folder, plan.name)) {
        ReportError(nullptr, 0, IDS_ERROR_SAVE_FAILED, nullptr);
        return RoadResult::Stopped;
    }

    const HRESULT saved = m_host.SaveCopy(plan.severalFiles, read.type, plan.name, plan.folder);
    // Two codes count as success; every other one, negative or not, ends the road before anything
    // is sent.
    if (saved != SaveResult::Saved && saved != SaveResult::SavedWithoutAllOptions) {
        // The old file is put back before the message shows. A code that is not negative returns
        // to the caller without a message.
        if (replaced)
            replaced->Restore();
        if (saved < 0)
            ReportError(nullptr, saved, IDS_ERROR_SAVE_FAILED, nullptr);
        trace.LogFormat(TarnLogging::kLineFailure, L"saving failed with 0x%08X", static_cast<unsigned>(saved));
        return saved;
    }
    // The old file is given up only once the new one is known to be saved.
    if (replaced)
        replaced->Discard();
    if (saved == SaveResult::SavedWithoutAllOptions)
        MessageBoxId(nullptr, IDS_WARNING_SAVED_SHORT_OF_MEMORY, nullptr, kWarningStyle);

    // Read from the store because SaveSettings keeps only whether the destination is a file, not
    // which one it is.
    const int destination = settings.GetValue(SettingId::Destination);
    const HRESULT sent = m_host.SendToDestination(destination);
    if (sent < 0)
        ReportError(nullptr, sent, IDS_ERROR_SAVE_FAILED, nullptr);
    // Runs even when sending failed, so one save can show two error messages.
    const HRESULT after = m_host.DoAfterScanAction(settings.GetValue(SettingId::AfterSaving), destination,
                                                   settings.GetValue(SettingId::SaveLocalCopy) == 1);
    if (after < 0) {
        trace.LogFormat(TarnLogging::kLineFailure, L"the after-saving action failed");
        ReportError(nullptr, after, IDS_ERROR_SAVE_FAILED, nullptr);
    }
    trace.LogFormat(TarnLogging::kLineDebug, L"sent 0x%08X, after saving 0x%08X", static_cast<unsigned>(sent),
                    static_cast<unsigned>(after));
    // A failure to send outranks the result of the after-saving action, which is then only in the
    // log.
    return sent < 0 ? sent : after;
}

} // namespace Quelto
