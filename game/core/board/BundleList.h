#pragma once
// BundleList: the places or characters of a CharacterPlaceBundle. A bundle holds one character's
// places or a pair's (two at most by the game's rules), so they live inline and making a bundle
// allocates nothing; a longer list spills over to the heap and works the same. Values only
// (pointers), owned by the bundle.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace Halvex::Core {

template <class T, size_t N = 2>
class BundleList {
    static_assert(std::is_trivially_copyable_v<T>, "BundleList holds plain values such as pointers");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    BundleList() = default;
    BundleList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    void push_back(const T& value) {
        if (_spill.empty() && _size < N) {
            _inline[_size++] = value;
            return;
        }
        if (_spill.empty())
            _spill.assign(_inline.begin(), _inline.begin() + static_cast<std::ptrdiff_t>(_size));
        _spill.push_back(value);
        _size = _spill.size();
    }
    void clear() {
        _size = 0;
        _spill.clear();
    }

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return _spill.empty() ? _inline.data() : _spill.data(); }
    const T* data() const { return _spill.empty() ? _inline.data() : _spill.data(); }
    T* begin() { return data(); }
    T* end() { return data() + _size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[_size - 1]; }
    const T& back() const { return data()[_size - 1]; }

    bool operator==(const BundleList& other) const {
        if (_size != other._size) return false;
        for (size_t i = 0; i < _size; ++i)
            if (!((*this)[i] == other[i])) return false;
        return true;
    }

private:
    std::array<T, N> _inline {};
    size_t _size = 0;
    std::vector<T> _spill;  // all the items once there are more than N
};

}  // namespace Halvex::Core
