// The creators through which the detail tabs make their rollouts: each constructs its rollout for the tab
// page, loads its title and makes header and body at (column, row, width) of the layout kind. The tab page
// owns the header returned, and the header the rollout. UI thread.
#pragma once

#include "settings/rollouts/FeatureDlg.h"

#include "framework/Resources.h"

#include <memory>

using RolloutHeader = std::unique_ptr<CLumoraFeatureDlg>;

RolloutHeader CreateOrientationRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateMergeRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateMisfeedRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
// The pick buttons pick only after a scan; Save Colors exists only there.
RolloutHeader CreateColorDropoutRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
// Choosing the custom size in either box runs the custom page-size dialog.
RolloutHeader CreatePageSizeRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateAutoColorRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateThresholdRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateExposureRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateBlankPageRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateBkgndFilterRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
// Only for a store that supports edge erasing.
RolloutHeader CreateEdgeEraseRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateRemoveNoiseRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
// These two always lay their header out as on a before-scan detail tab, whatever kind they are given.
RolloutHeader CreateFileTypeRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);
RolloutHeader CreateFileNameRollout(CWnd& tabPage, LayoutKind kind, double column, double row, double width);

// The common step of every creator.
template <typename Rollout>
RolloutHeader MakeRollout(CWnd& tabPage, LayoutKind kind, UINT titleId, UINT headerId, double column, double row,
                          double width)
{
    return AddFeatureRollout(tabPage, kind, Framework::LoadText(titleId), headerId, std::make_unique<Rollout>(tabPage),
                             column, row, width);
}
