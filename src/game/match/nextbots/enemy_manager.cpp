/*
 * Takes one bot through its lives: Spawn dresses and wakes it, Despawn puts it to sleep, and
 * KillEnemy does that and reports the death. OnCreate has to run first, since the other methods
 * use the components it finds without checking them.
 */
#include "game/match/nextbots/enemy_manager.h"

#include "engine/physics/collider.h"
#include "game/match/nextbots/bot_quad_icon.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/match/nextbots/nextbot_voice.h"
#include "game/vantor/health/health_manager.h"

namespace Orvandel {

using namespace Engine;
using namespace Games::NextBots;

void EnemyManager::OnCreate() {
    _health = &GetObject().Require<Vantor::HealthManager>();
    _capsule = &GetObject().Require<CapsuleCollider>();
    _voice = &GetObject().Require<NextbotVoice>();
    Chaser = &GetObject().Require<NextbotChaser>();
}

void EnemyManager::Spawn(ItemPtr look, Vec3 position, float speed, const ChaseSettings& settings) {
    Item = std::move(look);
    GetObject().SetActive(true);
    // The same object serves many lives, so health, capsule and catch picture are all set back
    // from the last one.
    _health->RestoreHealth();
    _capsule->SetEnabled(true);
    DislaikImage.SetActive(false);
    _healthBar.SetActive(settings.ShowHealthBar);
    _quadIcon.Refresh(Item->info().icon(), Item->info().iconTwo());
    Chaser->ResetForSpawn(position, speed, settings.RepathSeconds);
    _voice->ResetForSpawn(Item->info().audioClip());
}

void EnemyManager::Despawn() {
    _capsule->SetEnabled(false);
    GetObject().SetActive(false);
}

void EnemyManager::KillEnemy() {
    // Listeners thus get a bot that is already inactive, with Item still naming the look it died
    // in.
    Despawn();
    onDeathBot.Raise(GetObject(), Item);
}

void EnemyManager::ShowCatch() {
    DislaikImage.SetActive(true);
    Roar();
}

void EnemyManager::Roar() {
    _voice->Roar();
}

void EnemyManager::Damage(int value) {
    _health->Damage(value);
}

}
