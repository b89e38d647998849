// An immutable text that several holders share: copying it copies a handle, not the bytes, so
// a name held by the combo box and by the table is stored once. A holder that changes its text
// takes another SharedText; the bytes of the old one go when its last holder lets it go. Texts
// of up to seven bytes (colour texts such as #FF00CC) are kept inside the handle itself.
// Handles are used on the program's one thread: the count of holders is not atomic.
#pragma once

#include "text.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace huemill {

class SharedText {
public:
    SharedText() noexcept { m_raw.block = nullptr; }
    SharedText(std::string_view bytes) { assign(bytes); }
    SharedText(const Text& bytes)
        : SharedText(std::string_view(bytes)) { }
    SharedText(const char* bytes)
        : SharedText(std::string_view(bytes)) { }

    SharedText(const SharedText& other) noexcept
        : m_raw(other.m_raw) {
        if (Block* block = shared())
            ++block->holders;
    }
    SharedText(SharedText&& other) noexcept
        : m_raw(other.m_raw) {
        other.m_raw.block = nullptr;
    }
    SharedText& operator=(SharedText other) noexcept {
        std::swap(m_raw, other.m_raw);
        return *this;
    }
    ~SharedText() { release(); }

    std::string_view view() const noexcept {
        if (const Block* block = shared())
            return { block->bytes(), block->size };
        return { m_raw.inlined.bytes, static_cast<std::size_t>(m_raw.inlined.tag >> 1) };
    }
    operator std::string_view() const noexcept { return view(); }
    // A copy of the bytes, for what keeps a Text of its own.
    Text text() const { return Text(view()); }

    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return size() == 0; }

    // The text cut to its first length bytes; shares the bytes when nothing is cut.
    SharedText limited(std::size_t length) const {
        return size() > length ? SharedText(view().substr(0, length)) : *this;
    }

    friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
        return (a.shared() && a.shared() == b.shared()) || a.view() == b.view();
    }
    friend bool operator==(const SharedText& a, std::string_view b) noexcept {
        return a.view() == b;
    }
    friend bool operator==(const SharedText& a, const Text& b) noexcept { return a.view() == b; }
    friend bool operator==(const SharedText& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }

private:
    // The count of holders and the size, followed by the bytes, in one allocation.
    struct Block {
        std::uint32_t holders;
        std::uint32_t size;
        char* bytes() noexcept { return reinterpret_cast<char*>(this + 1); }
        const char* bytes() const noexcept { return reinterpret_cast<const char*>(this + 1); }
    };
    static constexpr std::size_t kInlineBytes = 7;
    // The lowest bit of the handle's first byte tells the two apart: a block's address is even,
    // and an inline text sets the bit, with its length in the bits above.
    static_assert(std::endian::native == std::endian::little);
    union Raw {
        Block* block;
        struct {
            unsigned char tag;
            char bytes[kInlineBytes];
        } inlined;
    };
    static_assert(sizeof(Raw) == sizeof(Block*));

    Block* shared() const noexcept { return (m_raw.inlined.tag & 1) == 0 ? m_raw.block : nullptr; }

    void assign(std::string_view bytes) {
        if (bytes.size() <= kInlineBytes) {
            m_raw.block = nullptr;
            m_raw.inlined.tag = static_cast<unsigned char>(bytes.size() << 1 | 1);
            std::memcpy(m_raw.inlined.bytes, bytes.data(), bytes.size());
            return;
        }
        auto* block = static_cast<Block*>(::operator new(sizeof(Block) + bytes.size()));
        block->holders = 1;
        block->size = static_cast<std::uint32_t>(bytes.size());
        std::memcpy(block->bytes(), bytes.data(), bytes.size());
        m_raw.block = block;
    }

    void release() noexcept {
        Block* block = shared();
        if (block && --block->holders == 0)
            ::operator delete(block);
    }

    Raw m_raw;
};

} // namespace huemill
