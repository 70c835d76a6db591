#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

// The container's loops. A service takes part in those that it implements when it is bound `InLoops()`.
struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

struct ITickable {
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Owns services and hands them out by type; what it lacks, it asks of its parent.
//
//     container.Bind<MatchDirector, MatchSettings, NextbotFleet>().As<IMatchPhaseSource>().InLoops();
//     container.Bind<IGameModeRules>([](Container& c) { return c.Resolve<MatchRulesFactory>().Create(); });
//
// Wherever dependencies are listed by type, `T` or `T&` is required, `T*` is optional, and `std::unique_ptr<T>` is a
// new instance from a transient binding. A missing binding or a cycle throws an error that names the type.
class Container {
    struct Entry;

public:
    template <class T>
    class Binding;

    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // A single instance, made on first need by `T(dependencies...)`.
    template <class T, class... Dependencies>
    Binding<T> Bind() {
        return Bind<T>([]([[maybe_unused]] Container& c) { return std::make_unique<T>(c.Get<Dependencies>()...); });
    }

    // A single instance, made on first need. The factory returns a unique_ptr for the container to own, or a
    // reference to something that outlives it.
    template <class T, class Factory>
    requires std::is_invocable_v<Factory, Container&> Binding<T> Bind(Factory factory) {
        return {*this, Add(typeid(T), [factory](Container& c) mutable -> std::shared_ptr<void> {
                    using Plain = std::remove_const_t<T>;
                    if constexpr (std::is_reference_v<decltype(factory(c))>) {
                        T& borrowed = factory(c);
                        return {std::shared_ptr<void>(), const_cast<Plain*>(&borrowed)};
                    } else {
                        return std::shared_ptr<Plain>(factory(c));
                    }
                })};
    }

    // Something that outlives the container.
    template <class T>
    Binding<T> BindInstance(T& instance) {
        return Bind<T>([&instance](Container&) -> T& { return instance; });
    }

    // A value, such as a settings record, that the container keeps.
    template <class T>
    Binding<T> BindValue(T value) {
        return {*this, Add(typeid(T), [kept = std::make_shared<T>(std::move(value))](Container&) { return kept; })};
    }

    // A new instance for everybody who asks for `std::unique_ptr<T>`.
    template <class T, class... Dependencies>
    void BindTransient() {
        BindValue(Maker<T>([this] { return std::make_unique<T>(Get<Dependencies>()...); }));
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Find(typeid(T), true));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Find(typeid(T), false));
    }

    // Whether this container itself binds the type.
    template <class T>
    bool Has() const {
        return FindEntry(typeid(T)) != nullptr;
    }

    // One dependency, written as in a list of them.
    template <class Dependency>
    decltype(auto) Get() {
        using T = std::remove_cvref_t<Dependency>;
        if constexpr (std::is_same_v<T, Container>) {
            return (*this);
        } else if constexpr (std::is_pointer_v<T>) {
            return TryResolve<std::remove_pointer_t<T>>();
        } else if constexpr (IS_UNIQUE_PTR<T>) {
            return Resolve<Maker<typename T::element_type>>()();
        } else {
            return Resolve<T>();
        }
    }

    // Makes the eager services and the members of the loops, in binding order.
    void CreateEager();

    // The loops run by `Order`, then in binding order; Dispose runs backwards, once. A member that throws is logged.
    void Initialize();
    void Tick();
    void Dispose();

private:
    template <class T>
    using Maker = std::function<std::unique_ptr<T>()>;
    template <class T>
    static constexpr bool IS_UNIQUE_PTR = requires {
        typename T::deleter_type;
    };

    struct LoopMember {
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        IDisposable* disposable = nullptr;
        int order = 0;
    };
    struct Entry {
        const std::type_info* type;
        std::function<std::shared_ptr<void>(Container&)> make;
        LoopMember (*joinLoops)(void*) = nullptr;
        void* instance = nullptr;
        int order = 0;
        bool isEager = false;
        bool isBeingMade = false;
    };

    Entry& Add(const std::type_info& type, std::function<std::shared_ptr<void>(Container&)> make);
    Entry* FindEntry(const std::type_info& type) const;
    void* Find(const std::type_info& type, bool isRequired);
    void* InstanceOf(Entry& entry);

    Container* _parent;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<void>> _instances;
    std::vector<LoopMember> _loop;
};

template <class T>
class Container::Binding {
public:
    Binding(Container& container, Entry& entry) : _container(container), _entry(entry) {}

    // The same object also answers for this interface.
    template <class Interface>
    Binding& As() {
        _container.Bind<Interface>([](Container& c) -> Interface& { return c.Resolve<T>(); });
        return *this;
    }

    // Made when the container starts, whether or not anything asks for it.
    Binding& Eager() {
        _entry.isEager = true;
        return *this;
    }

    // Eager, and initialized, ticked and disposed as far as its interfaces go. A lower order goes first.
    Binding& InLoops(int order = 0) {
        _entry.order = order;
        _entry.joinLoops = [](void* instance) {
            T* service = static_cast<T*>(instance);
            return LoopMember{Role<IInitializable>(service), Role<ITickable>(service), Role<IDisposable>(service)};
        };
        return Eager();
    }

private:
    template <class Interface>
    static Interface* Role([[maybe_unused]] T* service) {
        if constexpr (std::is_base_of_v<Interface, T>) return service;
        return nullptr;
    }

    Container& _container;
    Entry& _entry;
};

}
