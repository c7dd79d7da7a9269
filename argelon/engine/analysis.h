#pragma once
// One analysis at one frequency: impedance matrix, element currents, feed
// impedance and the far-field preparation, then the forward sample.
#include "argelon/engine/current_solver.h"
#include "argelon/engine/far_field.h"
#include "argelon/engine/impedance_matrix.h"
#include "common/core/design_record.h"

namespace argelon {

// Everything one analysis works in; fixed size, reused from one analysis to the next.
struct AnalysisWorkspace {
    ImpedanceMatrix matrix;
    Currents currents;
    FarField field;
};

struct AnalysisResult {
    double frequency = 0.0;    // MHz
    double wave_number = 0.0;  // engine wave number k (rad/m)
    ComplexValue feed;         // feed impedance (ohms)
    PatternSample forward;     // forward gain (dBi) and F/B (dB)
};

// Fills the matrix, solves the currents and prepares the far field in the
// workspace; returns the feed impedance. Throws yagi::RunTimeError.
ComplexValue compute_currents(const yagi::EngineGeometry& geometry, double frequency,
                              AnalysisWorkspace& workspace);

// compute_currents followed by the forward sample (one Yagi in free space).
AnalysisResult analyse(const yagi::EngineGeometry& geometry, double frequency,
                       AnalysisWorkspace& workspace);

}  // namespace argelon
