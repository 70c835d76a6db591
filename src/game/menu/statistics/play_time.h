#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Orvandel {

class StatisticSave;

// Counts the play time while it is active, and shows it.
class UI_Time final : public Engine::Component {
public:
    Engine::Text* TimeText = nullptr;

    void Construct(StatisticSave& statisticSave) { _statisticSave = &statisticSave; }
    void OnUpdate() override;

private:
    StatisticSave* _statisticSave = nullptr;
    double _lastMinutes = -1;  // with the hours in them: a load may change the hours alone
};

}
