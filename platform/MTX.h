// The console's matrix library. Matrices act on column vectors, with the translation in the fourth column.
// Every result may be written over one of the inputs.
#pragma once

struct Vec {
    float x = 0;
    float y = 0;
    float z = 0;
};

using Mtx = float[3][4];  // affine: a fourth row of (0, 0, 0, 1) is implied
using Mtx44 = float[4][4];

void PSMTXIdentity(Mtx m);

// ab = a × b: b acts first.
void PSMTXConcat(const Mtx a, const Mtx b, Mtx ab);

// A right-handed turn about the axis 'x', 'y' or 'z'.
void PSMTXRotRad(Mtx m, char axis, float radians);

void PSMTXMultVec(const Mtx m, const Vec* point, Vec* result);

// Divides by the resulting w, sign and all.
void PSMTX44MultVec(const Mtx44 m, const Vec* point, Vec* result);

// A vector without length stays zero.
void PSVECNormalize(const Vec* vector, Vec* unit);
