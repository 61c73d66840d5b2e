/*
 * Carries out calls, field access and cloning from class descriptions. A call by name gathers the
 * overloads along the base chain, scores each against the arguments, and invokes the best one on
 * an address checked against the class that declares it. Cloning copies authored fields by a plan
 * made once per class, which joins neighbouring plain fields into single byte copies. Remapping
 * and dropping references walk the same chain and convert the address at each step to a base.
 */
#include "platform/core/class.h"

#include <cstring>

#include "platform/core/registry.h"

namespace Platform {

namespace {

std::byte* BytesOf(void* address) { return static_cast<std::byte*>(address); }

/// The bytes to copy for a field, or 0 when its own assignment copies it. A vector counts as plain: it holds only
/// floats, and its copy is the library's own only so that a new one can start at zero.
size_t PlainSizeOf(const Field& field) {
    // A property has no variable whose bytes could be copied; it goes through its getter and
    // setter.
    if (!field.storage) return 0;
    if (field.storage->plainSize > 0 || !field.type || field.type->kind != Type::Kind::Vector) {
        return field.storage->plainSize;
    }
    for (const auto& [id, size] : {std::pair(&typeid(Vec2), sizeof(Vec2)), std::pair(&typeid(Vec3), sizeof(Vec3)),
                                   std::pair(&typeid(Vec4), sizeof(Vec4)), std::pair(&typeid(Quat), sizeof(Quat))}) {
        if (*field.type->id == *id) return size;
    }
    return 0;
}

/// Two copies of a fixed width that overlap cover any size from that width to twice it.
template <size_t kWidth>
void CopyOverlapping(std::byte* to, const std::byte* from, size_t size) {
    std::memcpy(to, from, kWidth);
    // For 13 bytes at width 8, the first copy covers bytes 0 to 7 and this one bytes 5 to 12. The
    // size must lie between the width and twice the width, or bytes are missed or touched outside
    // the run.
    std::memcpy(to + size - kWidth, from + size - kWidth, kWidth);
}

/// Most runs of plain fields are a few bytes long, and a call to `memcpy` costs more than copying them.
void CopyBytes(std::byte* to, const std::byte* from, size_t size) {
    if (size > 32) {
        std::memcpy(to, from, size);
    } else if (size >= 16) {
        CopyOverlapping<16>(to, from, size);
    } else if (size >= 8) {
        CopyOverlapping<8>(to, from, size);
    } else if (size >= 4) {
        CopyOverlapping<4>(to, from, size);
    } else if (size >= 2) {
        CopyOverlapping<2>(to, from, size);
    } else if (size == 1) {
        *to = *from;
    }
}

bool TakesTheRest(const Method& method) {
    return !method.parameters.empty() && method.parameters.back()->kind == Type::Kind::Arguments;
}

/// The parameters that take one argument each.
size_t SingleCount(const Method& method) { return method.parameters.size() - (TakesTheRest(method) ? 1 : 0); }

bool AllowsCount(const Method& method, size_t count) {
    // A trailing list may be empty, so it never counts as required; without the minimum, one
    // parameter and a list would demand two arguments. With three single parameters and one
    // default, two or three arguments pass.
    const size_t required = std::min(SingleCount(method), method.parameters.size() - method.defaults.size());
    return count >= required && (count <= method.parameters.size() || TakesTheRest(method));
}

template <class Member>
void* AddressFor(const Member& member, const Value& self) {
    // The static test comes first, because a namespace has a null `Id` that must not be
    // dereferenced.
    return member.isStatic ? nullptr : self.AddressAs(*member.owner->Id());
}

[[noreturn]] void ThrowNoOverload(const Class& owner, std::string_view name, size_t argumentCount) {
    throw ArgumentError("{} has no {} that takes these {} arguments", owner.Name(), name, argumentCount);
}

}  // namespace

// Gives 0 as soon as one argument does not fit. Each fit counts double and the exact count adds
// just one point more, so a better type outweighs it: with one argument of fit f, an exact count
// scores 2f + 2, while a fit one step better that leans on a default scores 2f + 3. Arguments that
// go into a trailing list are not scored.
int Method::Score(Args arguments) const {
    if (!AllowsCount(*this, arguments.size())) return 0;
    // Types decide first; between equal fits, the overload that needs no default or list wins.
    int score = arguments.size() == parameters.size() && !TakesTheRest(*this) ? 2 : 1;
    for (size_t index = 0; index < std::min(arguments.size(), SingleCount(*this)); ++index) {
        const Type::Fit fit = parameters[index]->FitOf(arguments[index]);
        if (fit == Type::Fit::None) return 0;
        score += 2 * static_cast<int>(fit);
    }
    return score;
}

Value Method::Call(const Value& self, Args arguments) const { return CallAt(AddressFor(*this, self), arguments); }

// `CallAt` comes here when the number of arguments differs from the number of parameters, be it
// for a default, a list or a wrong count.
Value Method::CallPadded(void* address, Args arguments) const {
    if (!AllowsCount(*this, arguments.size())) ThrowNoOverload(*owner, name, arguments.size());
    // Only the list differs in length here, being empty or holding several, so there is nothing to
    // fill in.
    if (arguments.size() >= SingleCount(*this)) return invoke(*this, address, arguments);

    Value::Array padded = arguments.Copy();
    // With three parameters and two defaults this is 1, so a call with one argument takes
    // `defaults[0]` and then `defaults[1]`. The count check above keeps the index below from
    // falling under zero.
    const size_t firstDefault = parameters.size() - defaults.size();
    while (padded.size() < SingleCount(*this)) padded.push_back(defaults[padded.size() - firstDefault]);
    return invoke(*this, address, padded);
}

Value Field::Get(const Value& self) const {
    // A getter wins over the variable, and a field with neither is a constant.
    if (getter) return getter->Call(self, {});
    return storage ? storage->get(locate(*this, AddressFor(*this, self)), self) : constant;
}

void Field::Set(const Value& self, const Value& value) const {
    if (setter) {
        setter->Call(self, std::span(&value, 1));
    } else {
        Author(self, value);
    }
}

void Field::Author(const Value& self, const Value& value) const {
    if (!IsWritable()) throw UnsupportedError("{}.{} is read-only", owner->Name(), name);
    if (storage && storage->set) {
        storage->set(locate(*this, AddressFor(*this, self)), value);
    } else {
        // Without a settable variable, being writable means that there is a setter, so `Set` calls
        // that and does not come back here.
        Set(self, value);
    }
}

const Class* Class::Find(std::string_view name) { return Registry::Get().Find(name); }
const Class* Class::Find(const std::type_info& type) { return Registry::Get().Find(type); }
std::vector<const Class*> Class::All() { return Registry::Get().All(); }

const Class& Class::Of(const std::type_info& type) {
    const Class* described = Find(type);
    if (!described) throw KeyError("{} is not described", TypeName(type));
    return *described;
}

bool Class::DerivesFrom(const Class& other) const { return this == &other || (base && base->DerivesFrom(other)); }

// A field of the class itself hides one of the same name in a base.
const Field* Class::FindField(std::string_view fieldName) const {
    for (const Field& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return base ? base->FindField(fieldName) : nullptr;
}

std::vector<const Method*> Class::FindMethods(std::string_view methodName) const {
    std::vector<const Method*> overloads;
    for (const Class* owner = this; owner; owner = owner->base) {
        for (const Method& method : owner->methods) {
            if (method.name == methodName) overloads.push_back(&method);
        }
    }
    return overloads;
}

const Method* Class::Choose(std::span<const Method* const> overloads, Args arguments) {
    const Method* best = nullptr;
    int bestScore = 0;
    for (const Method* method : overloads) {
        const int score = method->Score(arguments);
        // Only a strictly better score replaces the best, so on a tie the earlier overload wins.
        // As `FindMethods` lists the most derived class first, its method overrides an equal one
        // in a base.
        if (score > bestScore) std::tie(best, bestScore) = std::pair(method, score);
    }
    return best;
}

Value Class::Call(const Value& self, std::string_view methodName, Args arguments) const {
    const Method* method = Choose(FindMethods(methodName), arguments);
    if (!method) ThrowNoOverload(*this, methodName, arguments.size());
    return method->Call(self, arguments);
}

// Considers the constructors of this class alone, not those of its bases. A described constructor
// that takes no arguments goes before the default one.
Value Class::Create(Args arguments) const {
    std::vector<const Method*> overloads;
    for (const Method& constructor : constructors) overloads.push_back(&constructor);
    if (const Method* constructor = Choose(overloads, arguments)) return constructor->CallAt(nullptr, arguments);
    if (!arguments.empty() || !createDefault) ThrowNoOverload(*this, "constructor", arguments.size());
    return createDefault();
}

std::string Class::EnumeratorName(int64_t number) const {
    for (const Field& field : fields) {
        // When several names share a number, the one described first is given.
        if (field.constant == Value(number)) return field.name;
    }
    return std::to_string(number);
}

// Climbs one base at a time and converts the address at each step, since a base may lie at another
// place inside the object. Without a `toBase` the address stays the same.
void* Class::Upcast(void* address, const std::type_info& ancestor) const {
    if (id && *id == ancestor) return address;
    return base ? base->Upcast(toBase ? toBase(address) : address, ancestor) : nullptr;
}

// The bases come first, so that a run can go on from a base's last field into this class. Offsets
// are measured on the sample and hold for any object of the same C++ class. A float at offset 40
// and three more floats at 44 become one step of 16 bytes at 40; a gap of padding between two
// fields starts a new step.
void Class::PlanCopy(Object* sample, std::vector<CopyStep>& plan) const {
    if (base) base->PlanCopy(sample, plan);
    for (const Field* field : authored) {
        const size_t size = PlainSizeOf(*field);
        const ptrdiff_t offset = field->storage ? BytesOf(field->locate(*field, sample)) - BytesOf(sample) : 0;
        // A step of size 0 stands for a field with its own copy, and nothing may be joined to it.
        const bool followsLast = !plan.empty() && plan.back().size > 0 &&
                                 plan.back().offset + static_cast<ptrdiff_t>(plan.back().size) == offset;
        if (size > 0 && followsLast) {
            plan.back().size += size;
        } else {
            plan.push_back({offset, size, field});
        }
    }
}

void Class::CopyAuthored(const Object& from, Object& to) const {
    // Locating a field and calling a getter take a mutable address.
    Object* source = const_cast<Object*>(&from);
    if (copyPlan.empty()) PlanCopy(source, copyPlan);
    to.description = this;
    for (const auto& [offset, size, field] : copyPlan) {
        if (size > 0) {
            CopyBytes(BytesOf(&to) + offset, BytesOf(source) + offset, size);
        } else if (field->storage) {
            field->storage->copy(BytesOf(source) + offset, BytesOf(&to) + offset);
        } else {
            // An authored property needs both a getter and a setter, as neither is checked here.
            field->setter->CallAt(&to, {field->getter->CallAt(source, {})});
        }
    }
}

void Class::RemapAuthored(void* address, Remap map) const {
    if (base) base->RemapAuthored(toBase ? toBase(address) : address, map);
    for (const Field* field : remapped) {
        if (field->storage) {
            field->storage->remap(field->locate(*field, address), map);
        } else if (const auto target = field->getter->CallAt(address, {}).As<Ref<Object>>()) {
            // A null reference is skipped, so `map` gets a real object. The setter runs even when
            // the object lies outside the tree and maps to itself.
            field->setter->CallAt(address, {map(target.Get())});
        }
    }
}

bool Class::RemapsAuthored() const {
    for (const Class* level = this; level; level = level->base) {
        if (!level->remapped.empty()) return true;
    }
    return false;
}

void Class::DropReferences(void* address) const {
    // Fields listed here must have a variable and a `drop`, since neither is checked. This class's
    // own go before those of its bases.
    for (const Field* field : dropped) field->storage->drop(field->locate(*field, address));
    if (base) base->DropReferences(toBase ? toBase(address) : address);
}

}  // namespace Platform
