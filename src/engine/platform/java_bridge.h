#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <variant>

// The way to Android's Java side. Every call throws a std::exception when Java does.
namespace Engine {

class JavaObject;

using JavaArgument = std::variant<std::int32_t, std::int64_t, std::string_view, const JavaObject*>;
using JavaArguments = std::initializer_list<JavaArgument>;

// A Java object, or a class with its static members. The reference is released with the handle.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual int GetInt(std::string_view field) = 0;
    virtual std::unique_ptr<JavaObject> GetObject(std::string_view field) = 0;
    virtual void Call(std::string_view method, JavaArguments arguments) = 0;
    virtual bool CallBool(std::string_view method, JavaArguments arguments) = 0;
    // Null when the method returns null.
    virtual std::unique_ptr<JavaObject> CallObject(std::string_view method, JavaArguments arguments) = 0;
};

class JavaBridge {
public:
    // Its static field `currentActivity` holds the running activity.
    static constexpr std::string_view PLAYER_CLASS = "org.orvandel.Player";

    virtual ~JavaBridge() = default;

    virtual std::unique_ptr<JavaObject> FindClass(std::string_view name) = 0;
};

}
