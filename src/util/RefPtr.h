#pragma once

// Counted pointer over a RefCounter or RefCounterTS class. A RefPtr that
// holds an object owns one reference of it. Adopt a new object's first
// reference with Own (or make it with MakeRef); assigning a plain pointer
// retains, so `p = new T` would leak.

#include <cstddef>
#include <type_traits>
#include <utility>

class RefCounter;
class RefCounterTS;

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}  // NOLINT: a null RefPtr reads like a null pointer
    RefPtr(T* object);         // NOLINT: retains, like assigning a plain pointer
    RefPtr(const RefPtr& other);
    RefPtr(RefPtr&& other) noexcept;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other);  // NOLINT: a derived pointer converts to its base
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(RefPtr<U>&& other) noexcept;  // NOLINT
    ~RefPtr();

    RefPtr& operator=(T* object);
    RefPtr& operator=(const RefPtr& other);
    RefPtr& operator=(RefPtr&& other) noexcept;

    // Holds `object` without retaining it: takes over the creator's reference.
    void Own(T* object);
    // Gives up the held reference to the caller without releasing it.
    T* Leak();

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void Swap(RefPtr& other) noexcept { std::swap(m_object, other.m_object); }

private:
    static void RetainObject(T* object);
    static void ReleaseObject(T* object);

    T* m_object = nullptr;
};

// A new T from the arguments, its first reference owned by the result.
template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args)
{
    RefPtr<T> result;
    result.Own(new T(std::forward<Args>(args)...));
    return result;
}

template <class T, class U>
bool operator==(const RefPtr<T>& a, const RefPtr<U>& b) { return a.Get() == b.Get(); }
template <class T, class U>
bool operator!=(const RefPtr<T>& a, const RefPtr<U>& b) { return a.Get() != b.Get(); }
template <class T, class U>
bool operator==(const RefPtr<T>& a, U* b) { return a.Get() == b; }
template <class T, class U>
bool operator!=(const RefPtr<T>& a, U* b) { return a.Get() != b; }
template <class T>
bool operator==(const RefPtr<T>& a, std::nullptr_t) { return a.Get() == nullptr; }
template <class T>
bool operator!=(const RefPtr<T>& a, std::nullptr_t) { return a.Get() != nullptr; }

template <class T>
void RefPtr<T>::RetainObject(T* object)
{
    static_assert(std::is_base_of_v<RefCounter, T> || std::is_base_of_v<RefCounterTS, T>,
                  "RefPtr needs a counted class");
    if (object != nullptr) {
        object->Retain();
    }
}

template <class T>
void RefPtr<T>::ReleaseObject(T* object)
{
    static_assert(std::is_base_of_v<RefCounter, T> || std::is_base_of_v<RefCounterTS, T>,
                  "RefPtr needs a counted class");
    // Release is not virtual: a class declaring its own would be called
    // here instead, and the object would never be freed.
    static_assert(std::is_same_v<decltype(&T::Release), int (RefCounter::*)()> ||
                      std::is_same_v<decltype(&T::Release), int (RefCounterTS::*)()>,
                  "a counted class must not hide Release");
    if (object != nullptr) {
        object->Release();
    }
}

template <class T>
RefPtr<T>::RefPtr(T* object) : m_object(object)
{
    RetainObject(m_object);
}

template <class T>
RefPtr<T>::RefPtr(const RefPtr& other) : m_object(other.m_object)
{
    RetainObject(m_object);
}

template <class T>
RefPtr<T>::RefPtr(RefPtr&& other) noexcept : m_object(other.m_object)
{
    other.m_object = nullptr;
}

template <class T>
template <class U, class>
RefPtr<T>::RefPtr(const RefPtr<U>& other) : m_object(other.Get())
{
    RetainObject(m_object);
}

template <class T>
template <class U, class>
RefPtr<T>::RefPtr(RefPtr<U>&& other) noexcept : m_object(other.Leak())
{
}

template <class T>
RefPtr<T>::~RefPtr()
{
    ReleaseObject(m_object);
}

// Copy and swap: the new object is retained before the old one is released,
// so self-assignment and an old object that owns the new one are both safe.
template <class T>
RefPtr<T>& RefPtr<T>::operator=(T* object)
{
    if (object != m_object) {
        RefPtr copy(object);
        Swap(copy);
    }
    return *this;
}

template <class T>
RefPtr<T>& RefPtr<T>::operator=(const RefPtr& other)
{
    return *this = other.m_object;
}

template <class T>
RefPtr<T>& RefPtr<T>::operator=(RefPtr&& other) noexcept
{
    RefPtr moved(std::move(other));
    Swap(moved);
    return *this;
}

template <class T>
void RefPtr<T>::Own(T* object)
{
    RefPtr adopted;
    adopted.m_object = object;
    Swap(adopted);
}

template <class T>
T* RefPtr<T>::Leak()
{
    T* object = m_object;
    m_object = nullptr;
    return object;
}
