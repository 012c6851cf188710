/*
 * Runs particle systems through world frames of 1/60 s and checks how many particles are alive at
 * chosen moments. Each test resets the shared World, adds the component to a new object and sets
 * its fields before the first Frame. The number of frames stepped is the clock, so the expected
 * counts follow from burst times, rate and lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using engine::ParticleSystem;

// Effects run headless: a burst appears, lives its lifetime, then the system stops by itself.
TEST(ParticleSystem, BurstLivesAndEndsHeadless) {
  engine::World::ResetForTests();
  auto* go = engine::GameObject::Create("effect");
  go->transform().SetPosition({1, 2, 3});
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->bursts = {{0, 12}, {0.2f, 5}};
  ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
  ps->duration = 0.3f;
  EXPECT_TRUE(ps->isPlaying());  // playOnAwake
  engine::World::Get().Frame(1 / 60.0f);
  EXPECT_EQ(ps->particleCount(), 12);
  // Started at the object in world space, moving outward.
  for (const auto& p : ps->particles()) EXPECT_LT(glm::length(p.position - engine::Vec3(1, 2, 3)), 0.2f);
  // Sixteen frames make about 0.267 s: past the burst at 0.2 s, but short of the 0.5 s at which
  // the first particles die, so 12 + 5 = 17.
  for (int i = 0; i < 15; ++i) engine::World::Get().Frame(1 / 60.0f);
  EXPECT_EQ(ps->particleCount(), 17);
  for (int i = 0; i < 60; ++i) engine::World::Get().Frame(1 / 60.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->SetStartColor(engine::Color(1, 0, 0));
  ps->Play();
  engine::World::Get().Frame(1 / 60.0f);
  ASSERT_EQ(ps->particleCount(), 12);
  EXPECT_EQ(ps->particles()[0].color, engine::Color(1, 0, 0));
  ps->Stop(true);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, ContinuousEmissionFollowsRateAndCurves) {
  engine::World::ResetForTests();
  auto* ps = engine::GameObject::Create("stream")->AddComponent<ParticleSystem>();
  ps->bursts.clear();
  ps->loop = true;
  ps->rateOverTime = 30;
  // Ten seconds outlasts the one-second run, so nothing dies and the count is what was emitted: 30
  // per second for 60 frames, give or take one.
  ps->startLifetimeMin = ps->startLifetimeMax = 10;
  for (int i = 0; i < 60; ++i) engine::World::Get().Frame(1 / 60.0f);
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  EXPECT_TRUE(ps->isPlaying());
  ps->sizeOverLifetime = {{0, 1}, {1, 0}};
  EXPECT_FLOAT_EQ(ps->EvaluateSize(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(ps->EvaluateColor(0.5f).a, 0.5f);  // default fade out
  // A copy made by Instantiate keeps its settings.
  auto* copy = engine::GameObject::Instantiate(ps->gameObject())->GetComponent<ParticleSystem>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->rateOverTime, 30);
}
