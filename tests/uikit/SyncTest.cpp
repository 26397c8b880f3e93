// The refresh chain: what a node pulls, when it refreshes, and how far a change travels upward.
#include <windows.h>

#include "uikit/Sync.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A node under the test's control: changes scripts what the pull answers, and each refresh leaves
// the setting id it was given in updates, so a test can check how many refreshes ran and with
// which id.
class CNode : public CSync
{
public:
    explicit CNode(CSync* parent = nullptr) : CSync(parent) {}

    int pulls = 0;
    bool changes = false;
    std::vector<int> updates;
    // Runs in the middle of a pull, which lets a test call back into the node while its sync is
    // still under way.
    std::function<void()> duringPull;

protected:
    bool NeedsRefresh() override
    {
        ++pulls;
        if (duringPull)
            duringPull();
        return changes;
    }
    void OnUpdate(int settingId) override { updates.push_back(settingId); }
};

// The rollout's refresh keeps its pending mark; the slider's carries its setting id.
class CRolloutNode : public CNode
{
public:
    using CNode::CNode;
    void Refresh() override { RefreshWith(0, PendingMark::Keep); }
};

class CSliderNode : public CNode
{
public:
    using CNode::CNode;
    void Refresh() override { RefreshWith(kSliderSetting, PendingMark::Clear); }
    static constexpr int kSliderSetting = 205;
};

using Ids = std::vector<int>;

TEST(RefreshChain, ANodeNeverSyncedOnlyRemembersAndCatchesUpAtItsFirstSync)
{
    CNode node;
    node.Refresh();
    EXPECT_TRUE(node.updates.empty());
    EXPECT_TRUE(node.IsPending());

    // The pull still answers false here, so this refresh is the catching up; the next sync has no
    // such reason and must add nothing.
    node.Sync();
    EXPECT_EQ(node.pulls, 1);
    EXPECT_EQ(node.updates, (Ids{0})) << "refreshed although the pull reported no change";
    EXPECT_FALSE(node.IsPending());
    EXPECT_TRUE(node.IsSynced());

    node.Sync();
    EXPECT_EQ(node.pulls, 2);
    EXPECT_EQ(node.updates, (Ids{0})) << "nothing changed, nothing pending: no refresh";
    node.changes = true;
    node.Sync();
    EXPECT_EQ(node.updates, (Ids{0, 0}));
}

TEST(RefreshChain, ASyncThatReentersItsNodeReturnsAtOnce)
{
    CNode node;
    node.changes = true;
    // If the inner Sync pulled again, it would run this function again and recurse without end;
    // one pull in total shows that it returned first.
    node.duringPull = [&] { node.Sync(); };
    node.Sync();
    EXPECT_EQ(node.pulls, 1);
    EXPECT_EQ(node.updates, (Ids{0}));
    EXPECT_FALSE(node.IsSyncing());
}

TEST(RefreshChain, AnUpdateTravelsUpToTheFirstNodeNeverSynced)
{
    CNode root;
    CNode panel(&root);
    CNode control(&panel);
    // The panel between the two must stay unsynced. The lists are cleared because first syncs
    // leave entries of their own.
    root.Sync();
    control.Sync();
    root.updates.clear();
    control.updates.clear();

    control.UpdateUpward(42);
    EXPECT_EQ(control.updates, (Ids{42}));
    EXPECT_TRUE(panel.updates.empty());
    EXPECT_TRUE(panel.IsPending());
    EXPECT_TRUE(root.updates.empty()) << "nothing above the panel hears it";

    // The panel's first sync takes it up and passes it on.
    panel.Sync();
    EXPECT_EQ(panel.updates, (Ids{0}));
    EXPECT_EQ(root.updates, (Ids{0}));
}

TEST(RefreshChain, ARootRefreshesOnlyItself)
{
    CNode root;
    CNode child(&root);
    root.Sync();
    child.Sync();
    root.updates.clear();
    child.updates.clear();

    root.changes = true;
    root.Sync();
    EXPECT_EQ(root.updates, (Ids{0}));
    EXPECT_TRUE(child.updates.empty());

    // The root's list is not cleared in between: its first 0 came from its own sync, the second
    // from the child's refresh.
    child.changes = true;
    child.Sync();
    EXPECT_EQ(child.updates, (Ids{0}));
    EXPECT_EQ(root.updates, (Ids{0, 0}));
}

TEST(RefreshChain, TheRolloutKeepsItsMarkAndTheSliderNamesItsSetting)
{
    CNode panel;
    panel.Sync();
    panel.updates.clear();

    CRolloutNode rollout(&panel);
    // changes stays false, so the kept mark accounts for the second refresh: one 0 after the first
    // sync, two after the next.
    rollout.Refresh();
    rollout.Sync();
    EXPECT_EQ(rollout.updates, (Ids{0}));
    EXPECT_TRUE(rollout.IsPending()) << "the rollout form leaves the mark";
    rollout.Sync();
    EXPECT_EQ(rollout.updates, (Ids{0, 0}));

    CSliderNode slider(&panel);
    slider.changes = true;
    // Emptied again so that the 205 expected below can come from the slider's sync alone.
    panel.updates.clear();
    slider.Sync();
    EXPECT_EQ(slider.updates, (Ids{CSliderNode::kSliderSetting}));
    EXPECT_EQ(panel.updates, (Ids{CSliderNode::kSliderSetting}));
    EXPECT_FALSE(slider.IsPending());
}

TEST(RefreshChain, ADialogTakesItsParentDialogsNodeAsItsParent)
{
    // No window is created: the parent node is known from construction, and a plain CWnd as parent
    // gives none.
    CSyncDialogEx panel(DialogFrame{});
    CSyncDialogEx tab(DialogFrame{}, &panel);
    CWnd plainWindow;
    CSyncDialogEx underPlainWindow(DialogFrame{}, &plainWindow);

    EXPECT_EQ(panel.ParentNode(), nullptr);
    EXPECT_EQ(tab.ParentNode(), static_cast<CSync*>(&panel));
    EXPECT_EQ(tab.ParentWindow(), &panel);
    EXPECT_EQ(underPlainWindow.ParentNode(), nullptr);
}

} // namespace
