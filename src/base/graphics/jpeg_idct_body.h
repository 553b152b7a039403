// The fixed-point inverse transform's pass and 8 x 8 transpose over any
// vector of 16-bit lanes, so that the SSE2 form (one block) and the AVX2 form
// (two blocks, one in each 128-bit half) are one text. The file that
// includes this defines, for its vector type V: Add16, Sub16, MulHi16 (the
// high 16 bits of the signed products), Shl2, Shl3, Splat16 and the in-lane
// unpacks UnpackLo16/Hi16, UnpackLo32/Hi32, UnpackLo64/Hi64. Include it
// inside an anonymous namespace (and inside the AVX2 marks for the AVX2
// form).

template <class V>
inline V MulV4(V x, V k) { return MulHi16(Shl2(x), k); }
template <class V>
inline V MulV8(V x, V k) { return MulHi16(Shl3(x), k); }

// One pass of the AAN transform over eight vectors, lane by lane.
template <class V>
inline void IdctPass(V* d) {
  const V k1414 = Splat16<V>(kJpegK1414);
  const V k1847 = Splat16<V>(kJpegK1847);
  const V k1082 = Splat16<V>(kJpegK1082);
  const V km2613 = Splat16<V>(kJpegKm2613);
  V tmp10 = Add16(d[0], d[4]);
  V tmp11 = Sub16(d[0], d[4]);
  V tmp13 = Add16(d[2], d[6]);
  V tmp12 = Sub16(MulV4(Sub16(d[2], d[6]), k1414), tmp13);
  V tmp0 = Add16(tmp10, tmp13);
  V tmp3 = Sub16(tmp10, tmp13);
  V tmp1 = Add16(tmp11, tmp12);
  V tmp2 = Sub16(tmp11, tmp12);

  V z13 = Add16(d[5], d[3]);
  V z10 = Sub16(d[5], d[3]);
  V z11 = Add16(d[1], d[7]);
  V z12 = Sub16(d[1], d[7]);
  V tmp7 = Add16(z11, z13);
  V t11 = MulV4(Sub16(z11, z13), k1414);
  V z5 = MulV4(Add16(z10, z12), k1847);
  V t10 = Sub16(MulV4(z12, k1082), z5);
  V t12 = Add16(MulV8(z10, km2613), z5);
  V tmp6 = Sub16(t12, tmp7);
  V tmp5 = Sub16(t11, tmp6);
  V tmp4 = Add16(t10, tmp5);

  d[0] = Add16(tmp0, tmp7);
  d[7] = Sub16(tmp0, tmp7);
  d[1] = Add16(tmp1, tmp6);
  d[6] = Sub16(tmp1, tmp6);
  d[2] = Add16(tmp2, tmp5);
  d[5] = Sub16(tmp2, tmp5);
  d[4] = Add16(tmp3, tmp4);
  d[3] = Sub16(tmp3, tmp4);
}

// Rows become columns within each 128-bit half.
template <class V>
inline void Transpose8x8(V* r) {
  V a0 = UnpackLo16(r[0], r[1]);
  V a1 = UnpackHi16(r[0], r[1]);
  V a2 = UnpackLo16(r[2], r[3]);
  V a3 = UnpackHi16(r[2], r[3]);
  V a4 = UnpackLo16(r[4], r[5]);
  V a5 = UnpackHi16(r[4], r[5]);
  V a6 = UnpackLo16(r[6], r[7]);
  V a7 = UnpackHi16(r[6], r[7]);
  V b0 = UnpackLo32(a0, a2);
  V b1 = UnpackHi32(a0, a2);
  V b2 = UnpackLo32(a1, a3);
  V b3 = UnpackHi32(a1, a3);
  V b4 = UnpackLo32(a4, a6);
  V b5 = UnpackHi32(a4, a6);
  V b6 = UnpackLo32(a5, a7);
  V b7 = UnpackHi32(a5, a7);
  r[0] = UnpackLo64(b0, b4);
  r[1] = UnpackHi64(b0, b4);
  r[2] = UnpackLo64(b1, b5);
  r[3] = UnpackHi64(b1, b5);
  r[4] = UnpackLo64(b2, b6);
  r[5] = UnpackHi64(b2, b6);
  r[6] = UnpackLo64(b3, b7);
  r[7] = UnpackHi64(b3, b7);
}

// The whole transform with its descale, ((v + 8) >> 4) + 128 per lane.
template <class V>
inline void IdctBlockRows(V* r) {
  IdctPass(r);  // columns: each vector is one row
  Transpose8x8(r);
  IdctPass(r);  // rows
  Transpose8x8(r);
  const V eight = Splat16<V>(8);
  const V level = Splat16<V>(128);
  for (int i = 0; i < 8; ++i) r[i] = Add16(Sar4(Add16(r[i], eight)), level);
}
