#pragma once
// The polar plot of one pattern cut (E-plane or H-plane) and the 3-D plot of ten
// vertical cuts joined by a mesh: `polar-plot`.
#include "argelon/graphics/graph_screen.h"
#include "argelon/graphics/pattern_plot.h"

namespace argelon {

// `ringRadius`: the radius, in x pixels of the base frame, at which a grid value
// is drawn. The 0 dB ring (a value equal to `normalisingGain`) has radius 200 N;
// each further 10 dB divides the radius by 1.8. N is 1 in free space and
// 1.333333333 over ground.
double ring_radius(double gain, double normalising_gain, double scale_n);

// `meshStep` of the 3-D plot: every how many degrees of elevation a mesh line
// joins neighbouring cuts.
int mesh_step(int element_count, int stack_count, bool ground, double elevation_of_maximum);

// True when the polar plot shows the stack spacing: a polar plot (not 3-D) in
// free space whose Yagis stand 0.5 wavelength or more apart.
bool shows_stack_spacing(const PatternPlot& plot);

// Draws the plot onto a cleared canvas: planes E and H as a polar plot, ThreeD as
// the 3-D plot. Raises yagi::RunTimeError (overflow) for a point the canvas
// cannot take.
void draw_polar_plot(GraphScreen& screen, const PatternPlot& plot, const GraphStamp& stamp);

}  // namespace argelon
