/*
 * Keeps small text widgets in step with profile and level data, and shows a random quote. The name
 * and level widgets subscribe in OnCreate and redraw from the event's arguments; for the first
 * drawing they read the current values themselves, so Construct has to run before OnCreate. The
 * quote widget subscribes to nothing and draws again on each enable.
 */
#include "game/menu/profile/status_widgets.h"

#include "engine/core/random.h"
#include "game/data/profile/profile_system.h"
#include "game/data/wallet/lvl_manager.h"

namespace Orvandel {

void UI_ProfileNameId::OnCreate() {
    _profileSystem->OnProfileChange.Listen(
        *this, [this](const std::string& name, const std::string& id) { RefreshUI(name, id); });
}

void UI_ProfileNameId::OnEnable() {
    _profileSystem->LoadData();
    RefreshUI(_profileSystem->GetName(), _profileSystem->GetID());
}

void UI_ProfileNameId::RefreshUI(const std::string& name, const std::string& id) {
    NameText->SetText(name);
    if (IdText) IdText->SetText(id);
}

void UI_Lvl::OnCreate() {
    _lvlManager->LvlChange.Listen(*this,
                                  [this](Engine::Sender, int level, int experience) { RefreshUI(level, experience); });
    RefreshUI(_lvlManager->GetLvl(), _lvlManager->GetExperience());
}

void UI_Lvl::RefreshUI(int level, int experience) {
    // Just the remainder within one level is shown: if MaxExperience were 100, an experience of
    // 250 would give "50|100" and a half-full bar.
    const int gained = experience % LvlManager::MaxExperience;
    LvlText->Format("{}", level);
    if (BgLvlText) BgLvlText->SetText(LvlText->GetText());
    ExperienceText->Format("{}|{}", gained, LvlManager::MaxExperience);
    ExperienceSlider->value = static_cast<float>(gained) / LvlManager::MaxExperience;
}

void UI_Info::OnEnable() {
    text->SetText(quotes[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(quotes.size())))]);
}

}
