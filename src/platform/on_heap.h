// One object on the heap with the alignment its type asks for, in C++14:
// before C++17 a plain new gives no more than the fundamental alignment, and
// the large objects that tools make many of (a run, a read stream) align
// their buffers to 64 bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// Owns a T made on the heap from the constructor's arguments and destroys it
// with itself.  Allocation failures throw std::bad_alloc.
template <class T>
class OnHeap {
 public:
  template <class... Arguments>
  explicit OnHeap(Arguments&&... arguments) : storage_(new unsigned char[kRoom]) {
    void* place = storage_.get();
    std::size_t room = kRoom;
    object_ = new (std::align(alignof(T), sizeof(T), place, room))
        T(std::forward<Arguments>(arguments)...);
  }
  ~OnHeap() { object_->~T(); }
  OnHeap(const OnHeap&) = delete;
  OnHeap& operator=(const OnHeap&) = delete;

  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }

 private:
  static constexpr std::size_t kRoom = sizeof(T) + alignof(T);

  std::unique_ptr<unsigned char[]> storage_;
  T* object_;
};
