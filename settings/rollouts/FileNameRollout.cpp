// File Name: a base name, a date and a time, and the example they give.
#include "settings/rollouts/RolloutCreators.h"

#include "resources/ResourceIds.h"
#include "uikit/Services.h"

namespace {

using Quelto::SettingId;

constexpr UINT kHeaderId = 1866;
constexpr UINT kExampleId = 1867;
constexpr UINT kBaseNameId = 1868;
constexpr UINT kDateId = 1870;
constexpr UINT kTimeId = 1872;

// The example is derived data. Each pull has the store compose a name and writes it to
// FileNamePreview, and both the read-only edit and the header text take it from that setting.
// UpdateSummary composes nothing itself, so its text is only as fresh as the last pull.
class CFileNameRollout final : public CFeatureDlg
{
public:
    using CFeatureDlg::CFeatureDlg;

protected:
    void BuildRows() override
    {
        m_example = Keep(CreateBoundEdit(this, EditKind::Text, Text(IDS_FILE_NAME_PREVIEW), SettingId::FileNamePreview,
                                         kExampleId, Place(0, 0, 0)));
        // The edit only shows a result, so typing is blocked. The message needs the edit's window,
        // so it comes after the creation.
        SendMessageW(m_example->Handle(), EM_SETREADONLY, TRUE, 0);
        m_baseName = Keep(
            CreateCheckedEdit(this, Text(IDS_FILE_NAME_BASE), SettingId::FileNameUseBase, kBaseNameId, Place(0, 1, 0)));
        m_date = Keep(CreateCheckedComboBox(this, Text(IDS_FILE_NAME_DATE), SettingId::FileNameUseDate, kDateId,
                                            Place(0, 2.2, 0)));
        m_time = Keep(CreateCheckedComboBox(this, Text(IDS_FILE_NAME_TIME), SettingId::FileNameUseTime, kTimeId,
                                            Place(0, 3.4, 0)));
        PaintCaptionOf(m_example);
    }

    // The example follows the parts at every refresh, also while the rollout is closed.
    bool NeedsRefresh() override
    {
        // The pointers are null until BuildRows has run, so a pull before that skips the controls
        // and still composes the name.
        for (CSync* part : std::initializer_list<CSync*>{m_baseName, m_date, m_time})
            if (part != nullptr)
                part->Sync();
        std::wstring example;
        g_settings->ComposeFileName(example);
        // The setting is written before the edit is synced, because the edit rereads it from the
        // store; in the other order it would show the previous name.
        g_settings->SetString(SettingId::FileNamePreview, example);
        if (m_example != nullptr)
            m_example->Sync();
        // The base's pull is not called: this class lists no refresh order and gives no header
        // rule.
        return false;
    }

    void UpdateSummary() override
    {
        g_settings->GetString(m_headerText, SettingId::FileNamePreview);
        m_tabLine.clear();
    }

private:
    CTavoEdit* m_example = nullptr;
    CTavoCheckBox* m_baseName = nullptr;
    CTavoCheckBox* m_date = nullptr;
    CTavoCheckBox* m_time = nullptr;
};

} // namespace

RolloutHeader CreateFileNameRollout(CWnd& tabPage, LayoutKind, double column, double row, double width)
{
    // The caller's layout kind is ignored; this header is laid out as DetailTab whatever is
    // passed.
    return MakeRollout<CFileNameRollout>(tabPage, LayoutKind::DetailTab, IDS_FILE_NAME, kHeaderId, column, row, width);
}
