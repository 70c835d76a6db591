/*
 * Assembles a bot on an empty object and sets up the effects that all bots of a scene share.
 * BuildBot attaches the collider, movement, health, picture, voice, shadow and health bar, and
 * hands the parts that EnemyManager works with to its constructor. A bot's origin is at its feet,
 * and most sizes are fractions of its height, so a change of height scales the figure.
 * BuildBotEffects adds one component that plays the death effect for the whole fleet and preloads
 * the pictures and sounds of the chosen looks.
 */
#include "game/match/nextbots/bot_template.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "engine/render/video_memory.h"
#include "game/app/scene_names.h"
#include "game/app/session/game_session_service.h"
#include "game/app/ui/theme.h"
#include "game/match/effects/hit_flash.h"
#include "game/match/effects/one_shot_effect.h"
#include "game/match/nextbots/bot_icon_texture_cache.h"
#include "game/match/nextbots/bot_quad_icon.h"
#include "game/match/nextbots/enemy_stats.h"
#include "game/match/nextbots/nextbot_chaser.h"
#include "game/match/nextbots/nextbot_fleet.h"
#include "game/match/nextbots/nextbot_voice.h"
#include "game/vantor/camera/aim_assist.h"
#include "game/vantor/health/health_manager.h"

namespace Orvandel::Games::NextBots {

using namespace Engine;

namespace {

constexpr const char* CATCH_SPRITE = "icons/catch";
constexpr const char* HIT_SOUND = "sounds/match/bot-hit";

// Below 1, so that a bot in a dark corner is still a face and not a blot.
constexpr float PICTURE_LIGHTING = 0.65f;

// Keeps a bot's shadow on the ground through a hop, and fades it with the height.
class GroundShadow : public Component {
public:
    GroundShadow(const Object& body, BlobShadow& shadow) : _body(body), _shadow(shadow), _opacity(shadow.opacity) {}

    void OnLateUpdate() override {
        const Vec3 feet = _body.Position();
        // Saves the ray while the body stands still. The optional starts empty, so the first frame
        // always gets through.
        if (feet == _lastFeet) return;
        _lastFeet = feet;

        // The ray starts 0.6 above the feet and is 5 long, so it reaches 4.4 below them. It tests
        // the default layer only, which leaves out the bots themselves, as they are on the enemy
        // layer.
        const auto ground =
            GetWorld().Get<Physics>().Raycast(feet + UP * PROBE_RISE, DOWN, FADE_HEIGHT, LayerBit(Layers::DEFAULT));
        // Standing, the distance is 0.6 and the shadow has its full opacity; 2.2 higher it is 2.8,
        // which gives half; at 5 nothing is left. Without ground the shadow is hidden and stays
        // where it was.
        _shadow.opacity = ground ? _opacity * InverseLerp(FADE_HEIGHT, PROBE_RISE, ground->distance) : 0;
        if (ground) GetObject().SetPosition(ground->point);
    }

private:
    static constexpr float PROBE_RISE = 0.6f;  // the navigation mesh cuts under the edges of stairs
    static constexpr float FADE_HEIGHT = 5;

    const Object& _body;
    BlobShadow& _shadow;
    // The opacity before any fading. The shadow's own value is overwritten as the bot moves, so
    // fading from that would add up from frame to frame.
    float _opacity;
    std::optional<Vec3> _lastFeet;
};

// Belongs to the scene and not to a bot, so the death effect can outlast the bot that it is played
// for.
class BotEffects : public Component {
public:
    explicit BotEffects(OneShotEffect& death) : _death(death) {}

    void Construct(NextbotFleet& fleet, BotIconTextureCache& cache, Session::GameSessionService& session) {
        fleet.OnBotKilledEvent.Listen(*this, [this](EnemyManager& bot) {
            // Played at the middle of the capsule, not at the feet: for a bot 2 metres high that
            // is 1 metre up. Every bot in the fleet must therefore have a CapsuleCollider.
            _death.PlayAt(bot.GetObject().TransformPoint(bot.GetObject().Require<CapsuleCollider>().Center()));
        });

        Assets& assets = GetWorld().Get<Assets>();
        AudioSystem& audio = GetWorld().Get<AudioSystem>();
        VideoMemory& video = GetWorld().Get<VideoMemory>();
        video.Preload(*assets.GetSprite(CATCH_SPRITE).texture);
        audio.Preload(&assets.GetClip(HIT_SOUND), *this);
        // Loads what the chosen bots need before they are first seen or heard, so that this work
        // does not fall into play.
        for (const ItemPtr& look : session.SelectedBots()) {
            audio.Preload(look->info().audioClip(), *this);
            for (const Sprite* icon : {look->info().icon(), look->info().iconTwo()}) {
                // Asking the cache also cuts the sprite out in advance. A look without a second
                // icon yields null here and is skipped.
                if (const Texture* texture = cache.GetCleanTexture(icon)) video.Preload(*texture);
            }
        }
    }

private:
    OneShotEffect& _death;
};

QuadRenderer& AddQuad(Object& parent, std::string name, Vec3 position, float size) {
    Object& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(position);
    auto& quad = object.Add<QuadRenderer>();
    quad.size = Vec2(size);
    return quad;
}

// The sound comes from the mouth object, while the component that controls it sits on the body.
void AddVoice(Object& body, Object& mouth, const BotBodySettings& settings) {
    auto& source = mouth.Add<AudioSource>();
    source.isSpatial = true;
    source.minDistance = settings.voiceMinDistance;
    source.maxDistance = settings.voiceMaxDistance;
    body.Add<NextbotVoice>(source);
}

void AddHitFeedback(Object& picture, Vantor::HealthManager& health) {
    World& world = picture.GetWorld();
    const AudioClip& sound = world.Get<Assets>().GetClip(HIT_SOUND);
    auto& flash = picture.Add<HitFlash>(Color{0.75f, 0.12f, 0.1f});
    // Flat: it confirms the hit to the shooter, however far the bot is.
    health.OnDamage.Listen(flash, [&flash, &world, &sound] {
        flash.Play();
        world.Get<AudioSystem>().PlayFlat(&sound, 0.6f);
    });
}

}

BotBodySettings BotBodySettings::Read(const ContentNode& node) {
    BotBodySettings settings;
    node.Read("maxHealth", settings.maxHealth, 1);
    node.Read("height", settings.height, 0.5f, 10);
    // The height has to be read first, because it limits the radius: a capsule 2 high can be at
    // most 1 in radius, or its two round ends would not fit.
    node.Read("radius", settings.radius, 0.1f, settings.height / 2);
    node.Read("voiceMinDistance", settings.voiceMinDistance, 0);
    // The lower limit is the minimum just read, so the two distances cannot be in reverse order.
    node.Read("voiceMaxDistance", settings.voiceMaxDistance, settings.voiceMinDistance);
    return settings;
}

EnemyManager& BuildBot(Object& body, const BotBodySettings& settings) {
    const float height = settings.height;
    const Vec3 center = UP * (height / 2);
    body.SetLayer(Layers::ENEMY);
    body.Add<CapsuleCollider>(settings.radius, height, center);
    body.Add<NextbotChaser>();
    body.Add<BotBillboard>();
    auto& health = body.Add<Vantor::HealthManager>();
    health.maxHealth = settings.maxHealth;

    // A square as wide as the bot is high, centred at half the height, so its lower edge is on the
    // ground.
    auto& picture = AddQuad(body, "Picture", center, height);
    picture.material.lighting = PICTURE_LIGHTING;
    auto& icon = picture.GetObject().Add<BotQuadIcon>(picture);
    // Aiming is drawn to the picture, whose origin is the middle of the bot; the body's own origin
    // is on the floor.
    body.Add<Vantor::AimAssistTarget>().target = picture.GetObject();
    AddVoice(body, picture.GetObject(), settings);
    AddHitFeedback(picture.GetObject(), health);

    // Placed at the upper left of the picture: for a height of 2 it is at (-0.72, 1.6) and 0.56
    // wide. The billboard turns +z towards the camera, so the 0.1 holds the badge in front of the
    // picture instead of in the same plane.
    auto& badge = AddQuad(body, "Catch", {-0.36f * height, 0.8f * height, 0.1f}, 0.28f * height);
    badge.material.mainTexture = body.GetWorld().Get<Assets>().GetSprite(CATCH_SPRITE).texture;
    badge.material.lighting = 0;

    Object& shadow = body.CreateChild("Shadow");
    auto& blob = shadow.Add<BlobShadow>();
    blob.radius = 0.42f * height;
    shadow.Add<GroundShadow>(body, blob);

    // Starts from the top of the capsule, with a small gap above the head.
    WorldBar& bar = BuildWorldBar(body, UP * (height + 0.12f), {1.2f, 0.11f}, Theme::DANGER);
    body.Add<Vantor::EnemyStats>(bar);
    // Added last, because it takes the icon, the badge and the bar, which must exist by then.
    return body.Add<EnemyManager>(icon, badge.GetObject(), bar.GetObject());
}

// Meant to be called once for a scene: each call adds another listener to the fleet, and a second
// one would play every death twice.
void BuildBotEffects(Scene& scene) {
    Object& object = scene.CreateObject("Bot Effects");
    object.Add<BotEffects>(BuildOneShotEffect(object, "effects/bot-death", "sounds/match/bot-death"));
}

}
