#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/text/DateTime.h"
#include "platform/text/Variant.h"

namespace novaprox {

class ClassInfo;

/// The root of every class that has a descriptor; the descriptor's accessors reach the members through it.
class Reflected {
public:
    virtual ~Reflected() = default;
};

/// One property of a described class: a stored value, a derived value, a held object or a list of held objects.
struct PropertyInfo {
    enum class Kind { Value, Object, ObjectList };

    QString name;
    Kind kind = Kind::Value;
    /// The type of the member; for an enumeration, the enumeration.
    QMetaType type;
    /// The type of the QVariant that `get` gives, which `set` takes as it is.
    QMetaType carrier;
    bool readOnly = false;
    /// The attributes given in the description, in their order.
    std::vector<std::any> attributes;

    /// Value: the value as a QVariant (an enumeration as its ordinal).
    std::function<QVariant(Reflected&)> get;
    /// Value, unless read-only: stores a value that already has the member's type or converts plainly to it.
    std::function<void(Reflected&, const QVariant&)> set;
    /// Value: `set` runs the class's setter, which derives other values from this one, so that a write is never
    /// skipped for a value equal to the stored one.
    bool throughSetter = false;
    /// Object: the held object, null when none; the getter may make it on demand.
    std::function<Reflected*(Reflected&)> object;
    /// Object: makes a new held object and returns it (for reading a document into an empty member).
    std::function<Reflected*(Reflected&)> makeObject;
    /// ObjectList: the held objects in order; `append` makes a new one at the end and returns it.
    std::function<std::vector<Reflected*>(Reflected&)> items;
    std::function<Reflected*(Reflected&)> append;
    std::function<void(Reflected&)> clearItems;
    /// Object and ObjectList: the descriptor of the held class, when it has one.
    const ClassInfo* objectInfo = nullptr;

    /// The first attribute of that type, or null.
    template <typename A>
    const A* attribute() const {
        for (const std::any& attribute : attributes) {
            if (const A* found = std::any_cast<A>(&attribute))
                return found;
        }
        return nullptr;
    }
    /// Every attribute of that type, in order.
    template <typename A>
    std::vector<const A*> attributesOf() const {
        std::vector<const A*> found;
        for (const std::any& attribute : attributes) {
            if (const A* one = std::any_cast<A>(&attribute))
                found.push_back(one);
        }
        return found;
    }
};

/// The description of one class: its name, its parent's description and its properties.
class ClassInfo {
public:
    ClassInfo(QString name, const ClassInfo* parent) : name_(std::move(name)), parent_(parent) {}
    /// Moving keeps every property where it is.
    ClassInfo(ClassInfo&&) = default;
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const QString& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    /// The class's own properties in their order, then those of each ancestor.
    const std::vector<const PropertyInfo*>& properties() const { return all_; }
    /// By name, ignoring letter case; null when there is none.
    const PropertyInfo* property(const QString& propertyName) const;
    /// A new object made by the class's constructor without arguments; null for a class that has none.
    std::unique_ptr<Reflected> create() const { return factory_ ? factory_() : nullptr; }
    /// A new object for a stored row to be read into: by the class's own maker for that when it has one, else as
    /// create() makes it. A class whose plain constructor fills in defaults for a new record names such a maker, so
    /// that a row loaded into a list never takes them for its empty columns.
    std::unique_ptr<Reflected> createForLoading() const { return loadingFactory_ ? loadingFactory_() : create(); }

private:
    template <typename C>
    friend class Describe;

    void add(PropertyInfo property) { own_.push_back(std::make_unique<PropertyInfo>(std::move(property))); }
    void finish();

    QString name_;
    const ClassInfo* parent_;
    std::vector<std::unique_ptr<PropertyInfo>> own_;
    std::vector<const PropertyInfo*> all_;
    QHash<QString, const PropertyInfo*> byName_;
    std::function<std::unique_ptr<Reflected>()> factory_;
    std::function<std::unique_ptr<Reflected>()> loadingFactory_;
};

namespace reflection {

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// How a member type travels in a QVariant.
template <typename T>
QVariant toVariant(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else
        return QVariant::fromValue(value);
}

template <typename T>
T fromVariant(const QVariant& value) {
    if constexpr (std::is_same_v<T, bool>)
        return variantToBool(value);
    else if constexpr (std::is_same_v<T, qint64>)
        return variantToInt64(value);
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<T>(variantToInt(value));
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(variantToDouble(value));
    else if constexpr (std::is_same_v<T, QString>)
        return variantToText(value);
    else if constexpr (std::is_same_v<T, DateTime>)
        return variantToDateTime(value);
    else if constexpr (std::is_same_v<T, QByteArray>)
        return variantToBytes(value);
    else
        return value;
}

/// The object that a member holds, whatever the kind of holder.
template <typename H>
Reflected* heldObject(H& holder) {
    if constexpr (IsUniquePtr<H>::value || IsSharedPtr<H>::value || std::is_pointer_v<H>)
        return holder ? &*holder : nullptr;
    else
        return &holder;
}

template <typename H>
auto& pointee(H& holder) {
    if constexpr (IsUniquePtr<H>::value || IsSharedPtr<H>::value || std::is_pointer_v<H>)
        return *holder;
    else
        return holder;
}

template <typename H>
struct HeldType {
    using type = H;
};
template <typename T>
struct HeldType<std::unique_ptr<T>> {
    using type = T;
};
template <typename T>
struct HeldType<std::shared_ptr<T>> {
    using type = T;
};
template <typename T>
struct HeldType<T*> {
    using type = T;
};

template <typename T>
const ClassInfo* infoOf() {
    if constexpr (requires { T::Info(); })
        return &T::Info();
    else
        return nullptr;
}

}  // namespace reflection

/// Builds the descriptor of class C from member pointers:
/// `static const ClassInfo info = describe<C>("C", &Base::Info()).field("Nome", &C::Nome, Attribute{...});`
/// The parent's descriptor must outlive this one.
template <typename C>
class Describe {
public:
    Describe(QString name, const ClassInfo* parent) : info_(std::make_unique<ClassInfo>(std::move(name), parent)) {
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            info_->factory_ = [] { return std::make_unique<C>(); };
    }

    /// A stored member that can be read and written.
    template <typename T, typename... Attributes>
    Describe&& field(const QString& name, T C::*member, Attributes&&... attributes) && {
        PropertyInfo property =
            start(name, PropertyInfo::Kind::Value, QMetaType::fromType<T>(), std::forward<Attributes>(attributes)...);
        property.carrier = reflection::toVariant(T()).metaType();
        property.get = [member](Reflected& object) { return reflection::toVariant(self(object).*member); };
        property.set = [member](Reflected& object, const QVariant& value) {
            self(object).*member = reflection::fromVariant<T>(value);
        };
        info_->add(std::move(property));
        return std::move(*this);
    }

    /// A stored member whose every write, from a row, a document or a copy, goes through the class's setter, so that
    /// what the class derives from the value follows it.
    template <typename T, typename... Attributes>
    Describe&& field(const QString& name, T C::*member, void (C::*setter)(T), Attributes&&... attributes) && {
        std::move(*this).field(name, member, std::forward<Attributes>(attributes)...);
        PropertyInfo& property = *info_->own_.back();
        property.set = [setter](Reflected& object, const QVariant& value) {
            (self(object).*setter)(reflection::fromVariant<T>(value));
        };
        property.throughSetter = true;
        return std::move(*this);
    }

    /// A derived value, read through a member function.
    template <typename F, typename... Attributes>
    Describe&& getter(const QString& name, F function, Attributes&&... attributes) && {
        using T = std::decay_t<std::invoke_result_t<F, C&>>;
        PropertyInfo property =
            start(name, PropertyInfo::Kind::Value, QMetaType::fromType<T>(), std::forward<Attributes>(attributes)...);
        property.readOnly = true;
        property.carrier = reflection::toVariant(T()).metaType();
        property.get = [function](Reflected& object) {
            return reflection::toVariant(std::invoke(function, self(object)));
        };
        info_->add(std::move(property));
        return std::move(*this);
    }

    /// A held object: a member (a value, a unique_ptr, a shared_ptr or a pointer) or a member function that gives a
    /// pointer to it.
    template <typename M, typename... Attributes>
    Describe&& object(const QString& name, M member, Attributes&&... attributes) && {
        PropertyInfo property =
            start(name, PropertyInfo::Kind::Object, QMetaType(), std::forward<Attributes>(attributes)...);
        if constexpr (std::is_member_function_pointer_v<M>) {
            using Held = std::remove_pointer_t<std::decay_t<std::invoke_result_t<M, C&>>>;
            property.objectInfo = reflection::infoOf<Held>();
            property.readOnly = true;
            property.object = [member](Reflected& object) -> Reflected* { return std::invoke(member, self(object)); };
        } else {
            using Holder = std::remove_cvref_t<decltype(std::declval<C&>().*member)>;
            using Held = typename reflection::HeldType<Holder>::type;
            property.objectInfo = reflection::infoOf<Held>();
            property.object = [member](Reflected& object) { return reflection::heldObject(self(object).*member); };
            property.makeObject = [member](Reflected& object) -> Reflected* {
                auto& holder = self(object).*member;
                if constexpr (reflection::IsUniquePtr<Holder>::value)
                    holder = std::make_unique<Held>();
                else if constexpr (reflection::IsSharedPtr<Holder>::value)
                    holder = std::make_shared<Held>();
                else if constexpr (std::is_pointer_v<Holder>)
                    return nullptr;
                return reflection::heldObject(holder);
            };
        }
        info_->add(std::move(property));
        return std::move(*this);
    }

    /// A list of held objects: a std::vector of values, unique_ptrs or shared_ptrs.
    template <typename V, typename... Attributes>
    Describe&& list(const QString& name, std::vector<V> C::*member, Attributes&&... attributes) && {
        using Held = typename reflection::HeldType<V>::type;
        PropertyInfo property =
            start(name, PropertyInfo::Kind::ObjectList, QMetaType(), std::forward<Attributes>(attributes)...);
        property.objectInfo = reflection::infoOf<Held>();
        property.items = [member](Reflected& object) {
            std::vector<Reflected*> items;
            for (V& item : self(object).*member)
                items.push_back(reflection::heldObject(item));
            return items;
        };
        property.append = [member](Reflected& object) -> Reflected* {
            auto& items = self(object).*member;
            if constexpr (reflection::IsUniquePtr<V>::value)
                items.push_back(std::make_unique<Held>());
            else if constexpr (reflection::IsSharedPtr<V>::value)
                items.push_back(std::make_shared<Held>());
            else
                items.emplace_back();
            return reflection::heldObject(items.back());
        };
        property.clearItems = [member](Reflected& object) { (self(object).*member).clear(); };
        info_->add(std::move(property));
        return std::move(*this);
    }

    /// The maker of the objects that a stored row is read into (see ClassInfo::createForLoading).
    Describe&& loadedInto(std::function<std::unique_ptr<C>()> make) && {
        info_->loadingFactory_ = [make = std::move(make)]() -> std::unique_ptr<Reflected> { return make(); };
        return std::move(*this);
    }

    /// Ends the description.
    operator ClassInfo() && {
        info_->finish();
        return std::move(*info_);
    }

private:
    static C& self(Reflected& object) { return static_cast<C&>(object); }

    template <typename... Attributes>
    static PropertyInfo start(const QString& name, PropertyInfo::Kind kind, QMetaType type,
                              Attributes&&... attributes) {
        PropertyInfo property;
        property.name = name;
        property.kind = kind;
        property.type = type;
        (property.attributes.emplace_back(std::forward<Attributes>(attributes)), ...);
        return property;
    }

    std::unique_ptr<ClassInfo> info_;
};

template <typename C>
Describe<C> describe(const QString& name, const ClassInfo* parent = nullptr) {
    return Describe<C>(name, parent);
}

}  // namespace novaprox
