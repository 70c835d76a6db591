/*
 * Binds small types in containers and checks the order in which they are run and disposed, the
 * errors for missing and circular dependencies, and how transients and optional pointers are
 * resolved.
 */
#include "engine/inject/container.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Notes each call as a letter followed by NAME in a shared string, so that one text shows the
// order across objects. The string must outlive the members.
template <char NAME>
struct Member : IInitializable, ITickable, IDisposable {
    explicit Member(std::string& diary) : diary(diary) {}
    void Initialize() override { diary += {'i', NAME}; }
    void Tick() override { diary += {'t', NAME}; }
    void Dispose() override { diary += {'d', NAME}; }
    std::string& diary;
};

TEST(Container, RunsItsLoopsByOrderThenBindingAndDisposesBackwards) {
    std::string diary;
    Container parent;
    // Bound in the parent only; the child's members get it from there.
    parent.BindInstance(diary);
    {
        Container child(&parent);
        child.Bind<Member<'A'>, std::string>().InLoops();
        child.Bind<Member<'X'>, std::string>().Eager();
        child.Bind<Member<'B'>, std::string>().As<ITickable>().InLoops();
        child.Bind<Member<'C'>, std::string>().InLoops(-100);
        child.CreateEager();
        child.Initialize();
        child.Tick();
        EXPECT_EQ(&child.Resolve<ITickable>(), &child.Resolve<Member<'B'>>());
    }
    // C leads because of its order of -100, and A comes before B as it was bound first. X is
    // created but not in the loops, so it leaves no trace. Disposal runs the same order backwards.
    EXPECT_EQ(diary, "iCiAiBtCtAtBdBdAdC");
}

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, NamesTheTypeThatIsMissingOrInACycle) {
    Container container;
    container.Bind<Hen, Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("bound for Egg")));
    // Closes the circle, after the failed attempt above has left the container usable.
    container.Bind<Egg, Hen>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Hen depends on itself")));
}

TEST(Container, MakesATransientAnewAndLeavesAnOptionalEmpty) {
    Container container;
    container.BindValue(std::string("text"));
    container.BindTransient<Member<'A'>, std::string>();
    // Both objects are alive during the comparison, so different addresses do mean two objects.
    EXPECT_NE(container.Get<std::unique_ptr<Member<'A'>>>(), container.Get<std::unique_ptr<Member<'A'>>>());
    // Asking for a pointer makes the dependency optional: Hen is not bound here and gives null,
    // not an exception.
    EXPECT_EQ(container.Get<Hen*>(), nullptr);
}

}
}
