// Sickness looks: drawn from their animal type's pool with equal odds, the message for a missing
// look, and what each look does to the animal while it is sick and when it is cured.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/DirtSicknessBehaviour.h"
#include "hospital/actors/animals/DirtWithHatSicknessBehaviour.h"
#include "hospital/actors/animals/IceSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionWithHatSicknessBehaviour.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/pools/Pool.h"
#include "hospital/core/sickness/Sickness.h"
#include "hospital/core/sickness/SicknessBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace {

using namespace Tarvel;
using engine::GameObject;
using engine::Vector3;

// Marks which template a look object came from.
class LookName : public SicknessBehaviour {
public:
    std::string name;
};

class SicknessLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Clear();
        ParticlesController::Clear();
        engine::Random::InitState(7);
        token = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType) { log.push_back(text); });
        for (const char* n : {"A", "B", "C", "D"}) {
            engine::Templates::Register(n,
                                        [n](GameObject& root) { root.AddComponent<LookName>()->name = n; });
        }
        engine::Templates::Register("Cure Effect", [this](GameObject& root) {
            ++cureEffects;
            root.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        });
    }
    void TearDown() override {
        engine::Log::MessageReceived().Remove(token);
        ParticlesController::Clear();
        engine::Templates::Clear();
    }
    static Sickness MakeSickness(SicknessType type, Item::Type item,
                                 std::vector<Sickness::AnimalBehaviourCase> cases) {
        Sickness s;
        s.sicknessType = type;
        s.requiredItem = item;
        s.sicknessBehavioursOverride = std::move(cases);
        s.sicknessParticleObject = "Cure Effect";
        return s;
    }

    engine::World world;
    std::vector<std::string> log;
    int cureEffects = 0;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Token token = 0;
};

}  // namespace

// Every look of the first matching case is equally likely (weight 10 each, in a pool named after the
// animal type); a later case for the same type is never used.
TEST_F(SicknessLooksTest, LooksAreDrawnWithEqualOddsFromTheFirstMatchingCase) {
    Sickness dirt = MakeSickness(
        SicknessType::Dirt, Item::Type::Soap,
        {{Animal::Type::Cat_02, {"A", "B", "C"}, nullptr}, {Animal::Type::Cat_02, {"D"}, nullptr}});
    dirt.Initialise();
    Pool* pool = dirt.sicknessBehavioursOverride[0].pool.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Name(), "Cat_02");
    EXPECT_EQ(pool->Type(), Pool::PoolType::Multi);
    for (const auto& t : pool->MultiPoolTemplatesList()) {
        EXPECT_EQ(t.weight, 10);
        EXPECT_FALSE(t.isWeightLocked);
    }
    std::map<std::string, int> drawn;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        auto* look = dynamic_cast<LookName*>(dirt.GetSicknessBehaviour(Animal::Type::Cat_02));
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->gameObject()->ActiveSelf());
        ++drawn[look->name];
        look->gameObject()->SetActive(false);  // back to the pool
    }
    EXPECT_EQ(drawn.count("D"), 0u);
    for (const char* n : {"A", "B", "C"}) {
        SCOPED_TRACE(n);
        // 1000 expected; 4.5 standard deviations either side.
        EXPECT_NEAR(drawn[n], kDraws / 3, 115);
    }
    // The cure effect is registered under the sickness and item names joined.
    EXPECT_EQ(dirt.particleHash, ParticlesController::GetHash("DirtSoap"));
    EXPECT_TRUE(ParticlesController::IsRegistered(dirt.particleHash));
}

// An animal type without a look gets none, with the message naming the sickness and the type.
TEST_F(SicknessLooksTest, AMissingLookIsReportedAndGivesNone) {
    const struct {
        SicknessType type;
        Animal::Type animal;
        const char* message;
    } cases[] = {{SicknessType::Dirt, Animal::Type::Cat_03, "Sickness with type Dirt for Cat_03 is missing!"},
                 {SicknessType::Temperature, Animal::Type::Cat_05,
                  "Sickness with type Temperature for Cat_05 is missing!"}};
    for (const auto& c : cases) {
        Sickness s = MakeSickness(c.type, Item::Type::Pill, {{Animal::Type::Cat_01, {"A"}, nullptr}});
        s.Initialise();
        log.clear();
        EXPECT_EQ(s.GetSicknessBehaviour(c.animal), nullptr);
        EXPECT_EQ(log, std::vector<std::string>{c.message});
    }
}

namespace {

// A cat with a body renderer and a front leg sharing its fur, and an animator.
struct LookCat {
    Animal record;
    AnimalBehaviour* cat = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::MeshRenderer* leg = nullptr;
    engine::MeshRenderer* eyes = nullptr;
    engine::MaterialPtr fur = engine::Material::Create("Fur", engine::Color(1, 0.6f, 0.3f, 1));

    LookCat() {
        record.animalType = Animal::Type::Cat_01;
        record.carryingHeight = 1.0f;
        GameObject* root = GameObject::Create("Cat");
        root->transform()->SetPosition(Vector3(3.0f, 0.0f, 4.0f));
        GameObject* model = GameObject::Create("Model", root->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        body = GameObject::Create("Body", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        body->SetSharedMaterial(fur);
        leg = GameObject::Create("Leg", model->transform())->AddComponent<engine::MeshRenderer>();
        leg->SetSharedMaterial(fur);
        eyes = GameObject::Create("Eyes", model->transform())->AddComponent<engine::MeshRenderer>();
        eyes->SetSharedMaterial(engine::Material::Create("Eyes", engine::Color(0, 0, 0, 1)));
        cat = root->AddComponent<AnimalBehaviour>();
        cat->animalAnimator = animator;
        cat->skinnedMeshRenderer = body;
        cat->defaultMaterial = fur;
        cat->Initialise(&record, nullptr, nullptr);
    }
};

template <class Look>
void RegisterLook(const char* name, const engine::MaterialPtr& coat) {
    engine::Templates::Register(name, [coat](GameObject& root) {
        auto* look = root.AddComponent<Look>();
        look->sicknessMaterial = coat;
        look->sicknessParticleSystem =
            GameObject::Create("Specks", root.transform())->AddComponent<engine::ParticleSystem>();
        look->sicknessParticleSystem->playOnAwake = false;
        if constexpr (requires { look->hatObject; }) {
            GameObject* hat = GameObject::Create("Hat", root.transform());
            hat->transform()->SetLocalPosition(Vector3(0.0f, 0.9f, 0.2f));
            hat->transform()->SetLocalScale(Vector3(0.5f));
            hat->SetActive(false);
            look->hatObject = hat;
        }
        if constexpr (requires { look->iceObject; }) {
            GameObject* ice = GameObject::Create("Ice", root.transform());
            ice->transform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
            ice->transform()->SetLocalScale(Vector3(1.4f));
            ice->SetActive(false);
            look->iceObject = ice;
        }
    });
}

}  // namespace

// Each look gives the cat its sick coat (all fur renderers, nothing else) and plays its particles;
// the hat and ice block ride on the cat itself, and the ice freezes it. Cured, the cure effect plays,
// the coat comes back, the particles stop, the pieces return into the look at their pose and the look
// goes back to its pool.
TEST_F(SicknessLooksTest, EachLookShowsOnTheCatAndIsTakenOffOnCure) {
    const engine::MaterialPtr grime = engine::Material::Create("Grime", engine::Color(0.5f, 0.4f, 0.3f, 1));
    RegisterLook<DirtSicknessBehaviour>("Dirt", grime);
    RegisterLook<InfectionSicknessBehaviour>("Infection", grime);
    RegisterLook<DirtWithHatSicknessBehaviour>("Dirt Hat", grime);
    RegisterLook<InfectionWithHatSicknessBehaviour>("Infection Hat", grime);
    RegisterLook<IceSicknessBehaviour>("Ice Look", grime);
    const struct {
        const char* look;
        const char* piece;  // child moved onto the cat, or null
        bool freezes;
    } cases[] = {{"Dirt", nullptr, false},
                 {"Infection", nullptr, false},
                 {"Dirt Hat", "Hat", false},
                 {"Infection Hat", "Hat", false},
                 {"Ice Look", "Ice", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        Sickness s =
            MakeSickness(SicknessType::Dirt, Item::Type::Soap, {{Animal::Type::Cat_01, {c.look}, nullptr}});
        s.Initialise();
        LookCat cat;
        for (int life = 0; life < 2; ++life) {  // the pooled look is used again for a second cat life
            SCOPED_TRACE(life);
            cureEffects = 0;
            cat.cat->Initialise(&cat.record, nullptr, nullptr);
            cat.cat->SetSickness(&s);
            auto* look = dynamic_cast<DirtSicknessBehaviour*>(cat.cat->ActiveSicknessBehaviour());
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->Animal(), cat.cat);
            EXPECT_EQ(look->transform()->Parent(), cat.cat->transform());
            EXPECT_LT(glm::distance(look->transform()->Position(), cat.cat->transform()->Position()), 1e-5f);
            EXPECT_EQ(cat.body->sharedMaterial(), grime);
            EXPECT_EQ(cat.leg->sharedMaterial(), grime);
            EXPECT_NE(cat.eyes->sharedMaterial(), grime);
            EXPECT_TRUE(look->sicknessParticleSystem->isEmitting());
            GameObject* piece = nullptr;
            if (c.piece) {
                engine::Transform* t = cat.cat->transform()->Find(c.piece);
                ASSERT_NE(t, nullptr);
                piece = t->gameObject();
                EXPECT_TRUE(piece->ActiveSelf());
            }
            EXPECT_EQ(cat.cat->IsMovementAllowed(), !c.freezes);
            EXPECT_EQ(cat.cat->AnimalAnimator()->Enabled(), !c.freezes);

            const Vector3 piecePose = piece ? piece->transform()->LocalPosition() : Vector3(0.0f);
            cat.cat->DisableSickness();
            EXPECT_EQ(cat.cat->ActiveSickness(), nullptr);
            EXPECT_EQ(cureEffects, 1);
            EXPECT_EQ(cat.body->sharedMaterial(), cat.fur);
            EXPECT_EQ(cat.leg->sharedMaterial(), cat.fur);
            EXPECT_FALSE(look->sicknessParticleSystem->isEmitting());
            EXPECT_FALSE(look->gameObject()->ActiveSelf());
            EXPECT_EQ(look->transform()->Parent(), nullptr);
            EXPECT_EQ(look->Animal(), nullptr);
            if (piece) {
                EXPECT_FALSE(piece->ActiveSelf());
                EXPECT_EQ(piece->transform()->Parent(), look->transform());
                EXPECT_EQ(piece->transform()->LocalPosition(), piecePose);
            }
            EXPECT_TRUE(cat.cat->IsMovementAllowed());
            EXPECT_TRUE(cat.cat->AnimalAnimator()->Enabled());
        }
    }
}
