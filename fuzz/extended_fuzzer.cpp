// The software extended arithmetic against the x87, bit for bit.
//
// The input is one byte choosing the operation (+, -, *, / by its value
// modulo 4) and the two operands' 10-byte memory images (significand, then
// sign and exponent, little-endian), any bit pattern.  The result's fields
// (NaN payloads and signs of zero included), the six comparisons and the
// tolerant comparison's two bounds must be those of the hardware long double.
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "reals/extended.h"
#include "reals/soft_extended.h"
#include "support/extended_cases.h"

#if !(LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)))
#error "extended_fuzzer holds the software type against the x87: build it on x86"
#endif

namespace {

struct Image {
  std::uint64_t significand;
  std::uint16_t top;
};

Image read(const std::uint8_t* p) {
  Image image;
  std::memcpy(&image.significand, p, 8);
  std::memcpy(&image.top, p + 8, 2);
  return image;
}

long double hardware(const Image& image) {
  long double x = 0;
  std::memcpy(&x, &image.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &image.top, 2);
  return x;
}

SoftExtended soft(const Image& image) {
  return SoftExtended::fromFields((image.top & 0x8000) != 0, image.top & 0x7FFF, image.significand);
}

Image imageOf(long double x) {
  Image image;
  std::memcpy(&image.significand, &x, 8);
  std::memcpy(&image.top, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return image;
}

Image imageOf(SoftExtended x) {
  return {x.significand(), static_cast<std::uint16_t>((x.negative() ? 0x8000 : 0) | x.exponent())};
}

[[noreturn]] void broken(const char* what, int op, const Image& a, const Image& b, const Image& got,
                         const Image& want) {
  std::fprintf(stderr,
               "broken property: %s\n  %04X:%016llX %c %04X:%016llX\n  software %04X:%016llX, x87 "
               "%04X:%016llX\n",
               what, a.top, static_cast<unsigned long long>(a.significand), "+-*/"[op], b.top,
               static_cast<unsigned long long>(b.significand), got.top,
               static_cast<unsigned long long>(got.significand), want.top,
               static_cast<unsigned long long>(want.significand));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return -1;
  const int op = data[0] % 4;
  const auto operation = static_cast<ExtendedOperation>(op);
  const Image a = read(data + 1), b = read(data + 11);
  const Image want = imageOf(applyOperation(operation, hardware(a), hardware(b)));
  const Image got = imageOf(applyOperation(operation, soft(a), soft(b)));
  if (got.significand != want.significand || got.top != want.top)
    broken("result", op, a, b, got, want);
  const Image eps{0xA7C5AC471B478423u, 0x3FEE};
  const unsigned hardwareDecisions = decisions(hardware(a), hardware(b), hardware(eps));
  const unsigned softDecisions = decisions(soft(a), soft(b), soft(eps));
  if (hardwareDecisions != softDecisions) {
    broken("comparisons", op, a, b, {softDecisions, 0}, {hardwareDecisions, 0});
  }
  return 0;
}
