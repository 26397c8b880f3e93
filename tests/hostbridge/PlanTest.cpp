// The host bridge's decisions as plain functions: the save plan, the Save As dialog's filter, types and name
// checks, the folder probe, titles, the error table and the diagnostic tool's command line.
#include <windows.h>

#include "ScratchFolder.h"
#include "hostbridge/DiagnosticTool.h"
#include "hostbridge/ErrorMessages.h"
#include "hostbridge/ReplacedFile.h"
#include "hostbridge/SaveAsDialog.h"
#include "hostbridge/SavePlan.h"
#include "hostbridge/Titles.h"
#include "resources/ResourceIds.h"

#include <OrvanScanUI/Results.h>

#include <gtest/gtest.h>
#include <shellapi.h>

#include <filesystem>

namespace Quelto {
namespace {

// Runs the save decisions, the Save As helpers, the titles, the error table and the diagnostic
// tool's command line without opening a window. Most save tests start from this three-page PDF,
// change a setting or two, call PlanSave again and hand the plan to the functions that read it.
// The tests of the set-aside file and of the folder probe work on real files in a scratch folder,
// so they also rest on how Windows shares and renames files. The rest compare exact strings, ids
// and flags.
SaveSettings OnePdf()
{
    SaveSettings settings;
    settings.type = FileType::Pdf;
    settings.fileNamePreview = L"Scan_1.pdf";
    // This folder ends with a backslash and the Documents folder does not; both must give a target
    // with exactly one separator before the name.
    settings.saveToFolder = L"C:\\Scans\\";
    settings.documentsFolder = L"C:\\Users\\me\\Documents";
    settings.extension = L".pdf";
    settings.pageCount = 3;
    return settings;
}

TEST(SavePlan, LayoutFollowsTheOverwriteRule)
{
    struct Case
    {
        FileType type;
        int pages;
        bool separate;
        bool fp;
        bool several;
    };
    // Three BMP pages need three files, while three PDF pages share one unless separate files are
    // asked for. A single TIFF page stays one file even with that setting, but fpMode makes the
    // plan count as several with just one page.
    const Case cases[] = {
        {FileType::Jpeg, 1, false, false, false}, {FileType::Bmp, 3, false, false, true},
        {FileType::Pdf, 3, false, false, false},  {FileType::Pdf, 3, true, false, true},
        {FileType::Tiff, 1, true, false, false},  {FileType::Pdf, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SaveSettings settings = OnePdf();
        // The preview name and extension stay those of the PDF, so the type, the page count and
        // the two flags alone must decide the layout.
        settings.type = c.type;
        settings.pageCount = c.pages;
        settings.separateFilePerPage = c.separate;
        settings.fpMode = c.fp;
        EXPECT_EQ(PlanSave(settings).severalFiles, c.several)
            << static_cast<int>(c.type) << " pages " << c.pages << " separate " << c.separate << " fp " << c.fp;
    }
}

TEST(SavePlan, TargetIsTheFileTheHostWritesAndDocumentsComeFirst)
{
    SaveSettings settings = OnePdf();
    EXPECT_EQ(PlanSave(settings).Target(), L"C:\\Scans\\Scan_1.pdf");
    settings.saveToFolder.clear();
    // The existing-file test must look where the file will go: the Documents folder.
    EXPECT_EQ(PlanSave(settings).Target(), L"C:\\Users\\me\\Documents\\Scan_1.pdf");
}

TEST(SavePlan, QuestionsBeforeSaving)
{
    SaveSettings settings = OnePdf();
    EXPECT_EQ(FirstQuestionOf(PlanSave(settings), false), FirstQuestion::None);
    // For a single file without the dialog, the second argument alone decides between no question
    // and the replace question.
    EXPECT_EQ(FirstQuestionOf(PlanSave(settings), true), FirstQuestion::ReplaceFile);
    settings.showSaveAsDialog = true;
    EXPECT_EQ(FirstQuestionOf(PlanSave(settings), false), FirstQuestion::SaveAsDialog);
    settings.showSaveAsDialog = false;
    // Three pages in separate files make a plan of several files, and then even a true flag
    // neither raises the question nor sets a file aside.
    settings.separateFilePerPage = true;
    EXPECT_EQ(FirstQuestionOf(PlanSave(settings), true), FirstQuestion::None);
    EXPECT_FALSE(SetsAside(PlanSave(settings), true));
}

TEST(SavePlan, OtherDestinationsNeitherAskNorSetAsideAndRefuseLongNames)
{
    SaveSettings settings = OnePdf();
    // The dialog setting stays on and the flags below are true, yet a destination that is not a
    // file must ignore both.
    settings.destinationIsFile = false;
    settings.showSaveAsDialog = true;
    SavePlan plan = PlanSave(settings);
    EXPECT_EQ(FirstQuestionOf(plan, true), FirstQuestion::None);
    EXPECT_FALSE(SetsAside(plan, true));
    EXPECT_FALSE(plan.nameTooLong);
    // The limit lies between 150 and 151 characters before ".pdf", that is, between 154 and 155
    // with it.
    settings.fileNamePreview = std::wstring(151, L'n') + L".pdf";
    EXPECT_TRUE(PlanSave(settings).nameTooLong);
    settings.fileNamePreview = std::wstring(150, L'n') + L".pdf";
    EXPECT_FALSE(PlanSave(settings).nameTooLong);
    // A local copy makes the plan write a file although destinationIsFile is still false, and the
    // same 151 characters are then no longer refused by the plan.
    settings.localCopy = true;
    settings.fileNamePreview = std::wstring(151, L'n') + L".pdf";
    EXPECT_TRUE(PlanSave(settings).toFile);
    EXPECT_FALSE(PlanSave(settings).nameTooLong);
}

TEST(SavePlan, ChosenPathMeansTheTypesExtensionAndAsksAboutAnotherFile)
{
    SavePlan plan = PlanSave(OnePdf());
    const std::wstring chosen = L"D:\\Out\\a.txt";
    // The typed ".txt" is dropped and the plan keeps its own extension: D:\Out\a.txt becomes
    // folder D:\Out, name "a" and target D:\Out\a.pdf.
    ApplyChosenPath(plan, chosen);
    EXPECT_EQ(plan.folder, L"D:\\Out");
    EXPECT_EQ(plan.name, L"a");
    EXPECT_EQ(plan.Target(), L"D:\\Out\\a.pdf");
    // The user picked a.txt but a.pdf will be written, so the question is due when the flag is
    // true. The last case differs from the target only in letter case and must count as the same
    // file.
    EXPECT_TRUE(MustAskAboutWrittenFile(plan, chosen, true));
    EXPECT_FALSE(MustAskAboutWrittenFile(plan, chosen, false));
    // The same file as chosen: the dialog asked already.
    EXPECT_FALSE(MustAskAboutWrittenFile(plan, L"d:\\out\\A.PDF", true));
}

TEST(SavePlan, RemoveExtensionAsTheShellDoes)
{
    // Only the last extension goes. A dot in a folder name does not start one, and neither does a
    // dot followed by text with a space in it.
    EXPECT_EQ(RemoveExtension(L"a.b.jpg"), L"a.b");
    EXPECT_EQ(RemoveExtension(L"name"), L"name");
    EXPECT_EQ(RemoveExtension(L"C:\\a.b\\file"), L"C:\\a.b\\file");
    EXPECT_EQ(RemoveExtension(L"report.final draft"), L"report.final draft");
}

TEST(SavePlan, SetAsideNamesDifferFromTheTargetAndFromEachOther)
{
    const std::wstring target = L"C:\\Scans\\a.pdf";
    // rfind with position 0 tests for a prefix: the set-aside name must stay in the target's own
    // folder.
    EXPECT_EQ(SetAsideName(target, 0).rfind(L"C:\\Scans\\", 0), 0u);
    EXPECT_NE(SetAsideName(target, 0), target);
    // The number must change the name, because SetAside needs another one to go on to when the
    // first is taken.
    EXPECT_NE(SetAsideName(target, 0), SetAsideName(target, 1));
}

TEST(ReplacedFile, OldBytesComeBackOverAPartialFileAndGoAfterSuccess)
{
    OrvanTests::CScratchFolder folder;
    const std::wstring path = folder / L"a.pdf";
    ASSERT_TRUE(OrvanTests::WriteBytes(path, "old bytes"));
    {
        auto replaced = CReplacedFile::SetAside(path);
        ASSERT_TRUE(replaced);
        ASSERT_TRUE(OrvanTests::WriteBytes(path, "partial"));
        // Going without a word (a failure on the way out) puts the old file back.
    }
    EXPECT_EQ(OrvanTests::ReadBytes(path), "old bytes");

    // Name 0 is now taken by an unrelated file, so SetAside has to choose another name and must
    // never overwrite or delete this one.
    ASSERT_TRUE(OrvanTests::WriteBytes(SetAsideName(path, 0), "a stranger's file"));
    {
        auto replaced = CReplacedFile::SetAside(path);
        ASSERT_TRUE(replaced);
        EXPECT_NE(replaced->AsidePath(), SetAsideName(path, 0));
        ASSERT_TRUE(OrvanTests::WriteBytes(path, "new bytes"));
        // After Discard, leaving the scope must delete the old file instead of putting it back
        // over the new bytes.
        replaced->Discard();
    }
    EXPECT_EQ(OrvanTests::ReadBytes(path), "new bytes");
    EXPECT_EQ(OrvanTests::ReadBytes(SetAsideName(path, 0)), "a stranger's file");
    // The two entries are a.pdf and the stranger's file; a set-aside file left behind would make
    // three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST(ReplacedFile, AFileThatCannotMoveIsNotSetAside)
{
    OrvanTests::CScratchFolder folder;
    const std::wstring path = folder / L"a.pdf";
    ASSERT_TRUE(OrvanTests::WriteBytes(path, "old bytes"));
    // The handle shares reading but not deletion, and Windows refuses to rename a file that is
    // open in that way.
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CReplacedFile::SetAside(path));
    CloseHandle(held);
    EXPECT_EQ(OrvanTests::ReadBytes(path), "old bytes");
}

TEST(SaveAs, FilterOfEachType)
{
    EXPECT_EQ(BuildSaveFilter(FileType::Bmp, 0), L"BMP(*.bmp)|*.bmp|");
    EXPECT_EQ(BuildSaveFilter(FileType::Jpeg, 0), L"JPEG(*.jpg)|*.jpg|");
    EXPECT_EQ(BuildSaveFilter(static_cast<FileType>(256), 0), L"TIF(*.tif)|*.tif|");
    EXPECT_EQ(BuildSaveFilter(FileType::SearchablePdf, 0), L"Searchable PDF(*.pdf)|*.pdf|");
    // The second argument can change the label of a searchable PDF from "Searchable PDF" to "PDF";
    // the pattern stays *.pdf.
    EXPECT_EQ(BuildSaveFilter(FileType::SearchablePdf, 0x400 | 13), L"PDF(*.pdf)|*.pdf|");
    EXPECT_EQ(BuildSaveFilter(FileType::Txt, 0), L"Text(*.txt)|*.txt|");
    EXPECT_EQ(BuildSaveFilter(static_cast<FileType>(3), 0), L"");
}

TEST(SaveAs, TypeOfExtensionAndNameChecks)
{
    // The extension is matched without regard to case. As "pdf" fits two types, the number
    // decides: 6 gives the searchable one and 1 the plain one. An extension that is not known,
    // such as "gif", falls back to BMP.
    EXPECT_EQ(FileTypeFromExtension(L"PDF", 6), FileType::SearchablePdf);
    EXPECT_EQ(FileTypeFromExtension(L"pdf", 1), FileType::Pdf);
    EXPECT_EQ(FileTypeFromExtension(L"gif", 1), FileType::Bmp);
    EXPECT_EQ(CheckSaveName(std::wstring(150, L'a') + L".jpg"), SaveNameProblem::None);
    EXPECT_EQ(CheckSaveName(std::wstring(151, L'a') + L".jpg"), SaveNameProblem::TooLong);
    EXPECT_EQ(CheckSaveName(L"a:b.jpg"), SaveNameProblem::ForbiddenCharacter);
    // A full path is refused as well, so the check has to be given the bare file name.
    EXPECT_EQ(CheckSaveName(L"C:\\x\\a.jpg"), SaveNameProblem::ForbiddenCharacter);
}

TEST(SaveAs, FolderProbeLeavesNothingAndFailsForAMissingFolder)
{
    OrvanTests::CScratchFolder folder;
    EXPECT_TRUE(CanWriteToFolder(folder.Path().wstring(), L"Scan"));
    // Whatever the probe creates to find its answer must be gone again when it returns.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_FALSE(CanWriteToFolder(folder / L"missing", L"Scan"));
}

TEST(Titles, BaseFpAndDevice)
{
    EXPECT_EQ(ComposeTitle(L"Orvan Scan", false, L""), L"Orvan Scan");
    // The "(FP)" mark comes before the device, and an empty device name drops the " - " as well.
    EXPECT_EQ(ComposeTitle(L"Orvan Scan", true, L"A"), L"Orvan Scan (FP) - A");
    EXPECT_EQ(ComposeTitle(L"Orvan TWAIN", false, L"B"), L"Orvan TWAIN - B");
}

TEST(ErrorMessages, KnownCodesGetTheirOwnTextOthersTheDefault)
{
    EXPECT_EQ(ChooseErrorMessage(0, IDS_ERROR_SAVE_FAILED, false).stringId, IDS_ERROR_SAVE_FAILED);
    EXPECT_EQ(ChooseErrorMessage(HostError::FeederEmpty, IDS_ERROR_SCAN_FAILED, false).stringId, IDS_ERROR_SCAN_FAILED);
    // The second argument is the default id. A code without a text of its own returns it
    // unchanged, here 7.
    EXPECT_EQ(ChooseErrorMessage(HostError::ShortcutLimitReached, 7, false).stringId, 7u);
    // For a jammed feeder the last argument picks both the text and the suffix: true gives the
    // jammed original with suffix 0, false the feeder text with a pointer to the documentation.
    EXPECT_EQ(ChooseErrorMessage(HostError::FeederJammed, 7, true).stringId, IDS_ERROR_ORIGINAL_JAMMED);
    EXPECT_EQ(ChooseErrorMessage(HostError::FeederJammed, 7, false).stringId, IDS_ERROR_FEEDER_JAMMED);
    EXPECT_EQ(ChooseErrorMessage(HostError::FeederJammed, 7, false).suffixStringId, IDS_HELP_FEEDER_DOCUMENTATION);
    EXPECT_EQ(ChooseErrorMessage(HostError::DocumentTooLarge, 7, false).suffixStringId,
              IDS_REMEDY_REDUCE_DOCUMENT_SIZE);
    EXPECT_EQ(ChooseErrorMessage(HostError::FeederJammed, 7, true).suffixStringId, 0u);
    EXPECT_TRUE(ChooseErrorMessage(HostError::DeviceOffline, 7, false).diagnosticToolFirst);
    EXPECT_TRUE(ChooseErrorMessage(HostError::ResolutionTooHighForFeeder, 7, false).withMaxAdfResolution);
}

TEST(DiagnosticTool, PathNeedsAnAbsoluteRoot)
{
    EXPECT_EQ(DiagnosticToolPath(L"C:\\Program Files\\Orvan\\Scan\\bin", L"C:\\Program Files"),
              L"C:\\Program Files\\Orvan\\Scan\\bin\\DoktavDownloader.exe");
    EXPECT_FALSE(DiagnosticToolPath(L"C:\\Program Files\\Orvan\\Scan\\bin", L"Program Files"));
    EXPECT_FALSE(DiagnosticToolPath(L"C:\\Program Files\\Orvan\\Scan\\bin", L""));
    // A path that starts with a backslash but names no drive depends on the current drive, so it
    // is no absolute root.
    EXPECT_FALSE(DiagnosticToolPath(L"C:\\Program Files\\Orvan\\Scan\\bin", L"\\Temp"));
}

TEST(DiagnosticTool, DeviceIdIsOneArgumentWhateverItHolds)
{
    // The values exercise the quoting rules of Windows command lines: an inner quote must be
    // escaped and a backslash right before it doubled, while the backslash in "x\" is followed by
    // ":7" and stands for itself.
    const std::wstring hostile[] = {L"ABC", L"a\" /evil \"b", L"x\\", L"x\\\"y", L"with space"};
    for (const std::wstring& id : hostile) {
        // CommandLineToArgvW reads the first word by the simpler rules for a program name, so the
        // arguments under test must come after one.
        const std::wstring command = L"tool.exe " + DiagnosticToolArguments(id, L"7");
        int count = 0;
        LPWSTR* arguments = CommandLineToArgvW(command.c_str(), &count);
        ASSERT_NE(arguments, nullptr);
        ASSERT_EQ(count, 3) << command;
        EXPECT_STREQ(arguments[1], L"/deviceid");
        EXPECT_EQ(std::wstring(arguments[2]), id + L":7");
        LocalFree(arguments);
    }
    // The id is cut to 24 characters before the colon and the second value are added, so that
    // value survives a long id.
    const std::wstring longId(40, L'9');
    EXPECT_EQ(DiagnosticToolArguments(longId, L"s"), L"/deviceid \"" + std::wstring(24, L'9') + L":s\"");
}

} // namespace
} // namespace Quelto
