#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Orvandel {

struct infosScenes {
    Engine::Object* SceneMenu = nullptr;
    Engine::Image* buttonImage = nullptr;  // the tab that is lit for this page; pages may share one
    Engine::CanvasGroup* canvasGroup = nullptr;
};

// Shows one page of the menu at a time, and holds the fades that its panels share.
class SwitcherManager final : public Engine::Component {
public:
    static constexpr float DIALOG_SECONDS = 0.2f;
    static constexpr float PANEL_SCALE = 1.2f;
    static constexpr float SWIPE_DISTANCE = 350;

    std::vector<Orvandel::infosScenes> infosScenes;
    int startMenu = 0;
    float duration = 0.4f;  // seconds in which the old page fades out
    Engine::Color selectColor;
    Engine::Color defaultColor;

    void SwitchScene(int indexScene) { ShowMenu(indexScene); }
    void ShowMenu(int menuIndex);

    // Each stops what an earlier call was still doing to the panel. A panel that is on its way out takes no presses.
    static void ShowObj(Engine::CanvasGroup& group, Engine::Object& object, float seconds, bool isDecrease);
    static void HideObj(Engine::CanvasGroup& group, Engine::Object& object, float seconds, bool decrease);
    // The usual way for a dialog to come and go.
    static void ShowDialog(Engine::CanvasGroup& group) { ShowObj(group, group.GetObject(), DIALOG_SECONDS, true); }
    static void HideDialog(Engine::CanvasGroup& group) { HideObj(group, group.GetObject(), DIALOG_SECONDS, true); }
    // Slides in sideways to the anchored position `pos`.
    static void SwipeObj(Engine::Object& object, Engine::Vec2 pos, float seconds, bool right);

    void OnStart() override { ShowMenu(startMenu); }

private:
    void ShowOnly(const Orvandel::infosScenes& shown);

    int _requested = -1;
};

}
