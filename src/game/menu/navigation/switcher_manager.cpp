/*
 * Switches menu pages and animates panels. ShowMenu fades out the active pages and, after the same
 * time, ShowOnly leaves just the requested one active. ShowObj, HideObj and SwipeObj do not depend
 * on the pages: each kills the running tweens of its target before starting new ones, so that one
 * call may interrupt another.
 */
#include "game/menu/navigation/switcher_manager.h"

#include "engine/ui/ui_tweens.h"

namespace Orvandel {

using namespace Engine;

namespace {

// Both tweens of a panel are bound to its group, so that one Kill stops them.
void TweenScale(CanvasGroup& group, Object& object, float to, float seconds) {
    group.GetTweens().To(
        group, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); },
        Vec3(to, to, 1), seconds);
}

}

void SwitcherManager::ShowMenu(int menuIndex) {
    // An index out of range throws here, before _requested or any page changes.
    const Orvandel::infosScenes& requested = infosScenes.at(static_cast<size_t>(menuIndex));
    if (std::exchange(_requested, menuIndex) == menuIndex) return;

    Tweens& tweens = GetTweens();
    for (const Orvandel::infosScenes& page : infosScenes) {
        tweens.Kill(*page.canvasGroup);
        if (page.SceneMenu->IsActiveSelf()) UiTweens::Fade(*page.canvasGroup, 0, duration);
        page.canvasGroup->interactable = false;
        tweens.Kill(*page.buttonImage);
        // Compared by image and not by page, because a shared tab would otherwise also be tinted
        // as unselected.
        UiTweens::Tint(*page.buttonImage, page.buttonImage == requested.buttonImage ? selectColor : defaultColor,
                       duration);
    }
    // Drops the ShowOnly of an earlier request, or a quick second choice would still bring up the
    // first. The new callback holds a reference into infosScenes, so the vector must not be
    // resized until it has run.
    tweens.Kill(*this);
    tweens.After(*this, duration, [this, &requested] { ShowOnly(requested); });
}

void SwitcherManager::ShowOnly(const Orvandel::infosScenes& shown) {
    for (const Orvandel::infosScenes& page : infosScenes) {
        if (&page != &shown) page.SceneMenu->SetActive(false);
    }
    // The page may itself be fading, if it was left and chosen again within the duration.
    GetTweens().Kill(*shown.canvasGroup);
    shown.canvasGroup->alpha = 1;
    shown.canvasGroup->interactable = true;
    shown.SceneMenu->SetActive(true);
}

void SwitcherManager::ShowObj(CanvasGroup& group, Object& object, float seconds, bool isDecrease) {
    group.GetTweens().Kill(group);
    group.alpha = 0;
    group.interactable = true;
    const float scale = isDecrease ? PANEL_SCALE : 1;
    object.SetLocalScale({scale, scale, 1});
    object.SetActive(true);
    if (isDecrease) TweenScale(group, object, 1, seconds);
    UiTweens::Fade(group, 1, seconds);
}

void SwitcherManager::HideObj(CanvasGroup& group, Object& object, float seconds, bool decrease) {
    group.GetTweens().Kill(group);
    group.alpha = 1;
    group.interactable = false;
    if (decrease) TweenScale(group, object, PANEL_SCALE, seconds);
    UiTweens::Fade(group, 0, seconds).OnComplete([&object] {
        object.SetActive(false);
        object.SetLocalScale(Vec3(1));
    });
}

void SwitcherManager::SwipeObj(Object& object, Vec2 pos, float seconds, bool right) {
    auto* rect = object.Get<UiRect>();
    if (!rect) return;
    rect->GetTweens().Kill(*rect);
    // Only x is offset: with pos.x = 0 and right set, the object slides from 350 to 0.
    rect->anchoredPosition.x = pos.x + (right ? SWIPE_DISTANCE : -SWIPE_DISTANCE);
    UiTweens::MoveAnchored(*rect, {pos.x, rect->anchoredPosition.y}, seconds);
}

}
