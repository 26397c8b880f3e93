// File Type: the format, one file a page, size against quality and the OCR language.
#include "settings/rollouts/RolloutCreators.h"

#include "foundation/utils/Text.h"
#include "resources/ResourceIds.h"
#include "settings/SettingControlIds.h"
#include "uikit/Services.h"

#include <OrvanScanUI/SettingId.h>

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1078;
constexpr UINT kSeparateFilesId = 1154;
constexpr UINT kSizeQualityId = 1846;
constexpr UINT kOcrLanguageId = 3000;

// The name of exactly one file type; none for several or an unknown one.
UINT FileTypeName(int fileType)
{
    using Quelto::FileType;
    // The value comes from the store as a plain int, so it may match no enumerator; such values
    // end in the default case.
    switch (static_cast<FileType>(fileType)) {
    case FileType::Bmp:
        return IDS_FILE_TYPE_BMP;
    case FileType::Jpeg:
        return IDS_FILE_TYPE_JPEG;
    case FileType::Png:
        return IDS_FILE_TYPE_PNG;
    case FileType::Tiff:
        return IDS_FILE_TYPE_TIF;
    case FileType::Pdf:
        return IDS_FILE_TYPE_PDF;
    case FileType::SearchablePdf:
        return IDS_FILE_TYPE_SEARCHABLE_PDF;
    case FileType::Rtf:
        return IDS_FILE_TYPE_RTF;
    case FileType::Txt:
        return IDS_FILE_TYPE_TXT;
    default:
        // 0 stands for no name: UpdateSummary then leaves the header text empty and loads no
        // string.
        return 0;
    }
}

// The store decides which rows can be used: OnUpdate shows or hides the OCR language and the size
// slider by whether their settings are enabled, then pulls the controls and rebuilds the summary.
// The two texts have different sources: the tab line is the combo box's own text, the header text
// a string chosen by the stored type.
class CFileTypeRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

    void Collapse() override
    {
        // Closed by OK or Cancel, the store checks the type and the OCR language against each other.
        if (IsOpen()) {
            g_settings->Revalidate(SettingId::FileType);
            g_settings->Revalidate(SettingId::OcrLanguage);
            // The sync follows both checks, so that the controls reread whatever the store settled
            // on, and it precedes the base's Collapse, which closes the rollout.
            Sync();
        }
        CFeatureDlg::Collapse();
    }

protected:
    void BuildRows() override
    {
        m_separateFiles =
            AddCheckBox(IDS_SEPARATE_FILE_PER_PAGE, SettingId::SeparateFilePerPage, kSeparateFilesId, 0, 1, 2);
        m_sizeQuality = AddSlider(IDS_FILE_SIZE_QUALITY, IDS_SMALLEST_SIZE, IDS_HIGHEST_QUALITY,
                                  SettingId::FileSizeQuality, kSizeQualityId, 0, 2, 4);
        m_ocrLanguage = AddComboBox(IDS_OCR_LANGUAGE, SettingId::OcrLanguage, kOcrLanguageId, 0, 4, 5);
        // The file type is created last but stands in row 0, above the others; the refresh order
        // below also puts it first.
        m_fileType = AddComboBox(IDS_FILE_TYPE, SettingId::FileType, kFileTypeId, 0, 0, 5);
        SetRefreshOrder({m_fileType, m_separateFiles, m_sizeQuality, m_ocrLanguage});
        PaintCaptionOf(m_sizeQuality, true);
    }

    // This replaces the base's update instead of extending it, because the visibility of the rows
    // has to be settled before the pull. Both row pointers are tested, since they stay null until
    // BuildRows has run.
    void OnUpdate(int settingId) override
    {
        if (m_ocrLanguage != nullptr && m_ocrLanguage->Handle() != nullptr)
            ShowWindow(m_ocrLanguage->Handle(), Enabled(SettingId::OcrLanguage) ? SW_SHOW : SW_HIDE);
        if (m_sizeQuality != nullptr)
            m_sizeQuality->ShowAll(Enabled(SettingId::FileSizeQuality));
        Sync();
        // Called for its pull alone; the answer is dropped.
        NeedsRefresh();
        // The summary has to follow the pull: the tab line is read from the file type box, which
        // would otherwise still give the earlier choice.
        UpdateSummary();
        RepaintHeader();
        // Hidden rows must leave no trace.
        if (settingId == static_cast<int>(SettingId::FileType))
            InvalidateRect(Handle(), nullptr, TRUE);
    }

    void UpdateSummary() override
    {
        m_tabLine = m_fileType != nullptr ? m_fileType->GetFittedText() : std::wstring();
        const UINT name = FileTypeName(Value(SettingId::FileType));
        // A stored Pdf gives the trimmed IDS_FILE_TYPE_PDF text; a value that is no single type
        // gives an empty header text.
        m_headerText = name != 0 ? TarnUtils::Trimmed(Text(name)) : std::wstring();
    }

private:
    CTavoCheckBox* m_separateFiles = nullptr;
    CTavoSliderCtrl* m_sizeQuality = nullptr;
    CTavoComboBox* m_ocrLanguage = nullptr;
    CTavoComboBox* m_fileType = nullptr;
};

} // namespace

RolloutHeader CreateFileTypeRollout(CWnd& tabPage, LayoutKind, double column, double row, double width)
{
    // The kind passed in is ignored here too, and DetailTab is used.
    return MakeRollout<CFileTypeRollout>(tabPage, LayoutKind::DetailTab, IDS_FILE_TYPE, kHeaderId, column, row, width);
}
