// Settings of the map menu, kept for the whole run, and the working values of
// one visit of the menu (the data ranges to map). Written only by the map
// menu (fsxsttmap); the map run reads them, and its map point menu may switch
// LPROJ.
#pragma once
#include "base/fixed_text.hpp"
#include "console/io.hpp"
#include "plot/plot.hpp"

namespace vuk {

struct MapSettings {
    FText<50> MAPPLOTFILE;   // name offered when the menu opens a plot file
    int ISUBPLOTMAP = 31;    // sub-plot holding the map
    int NPTOPLOT = 0;        // nodal planes: 0 all, 1 the first, 2 the second
    bool LCONTOURS = false;  // map line files
    bool LLOCSYMB = false;   // map point menu during the run
    bool LPROJ = false;      // project (longitude, latitude); else plane (x, y)
    bool LSCALEFIT = true;   // scale the map sub-plot to the grid
    bool LMAPFSLOC = true;   // fault locations
    bool LMAPFSDIR = false;  // strike and dip-rake symbols
    bool LMAPSLIP = false;   // slip directions
    bool LMAPSTLOC = false;  // tensor locations
    bool LMAPSH = true;      // Sh symbols
    bool LLISTSTT = true;    // listing of the mapped tensors
    bool LPORTRAIT = true;   // A4 portrait, else landscape
};

struct MapVisit {
    bool LMAPFS = false;  // the fault-slip data can be mapped
    int IFSINI = 1, IFSFIN = 1, NFSMAP = 1;
    bool LMAPSTT = false;  // the tensors can be mapped
    int ISTTINI = 1, ISTTFIN = 1, NSTTMAP = 1;
};

extern MapSettings mapset;
extern MapVisit mapvis;
extern const Ident kMapMenuId;

// The map page of one run (menu code 1000): header, grid, line files, map
// points, fault and tensor symbols, tensor listing. A plot file must be open.
void map_run();

// The rectangle (user units of the map sub-plot) that every stroke of the
// map stands in, as the map page fits it to the page: the graticule's
// outline, lines, ticks and rim for a projected map, the x-y grid's limits
// for a plane one. The labels' room lies beyond. NaN or infinite bounds
// when no outline point has a projection.
void map_extent(float& xmin, float& ymin, float& xmax, float& ymax);

// The farthest from the page's origin (centimetres, the larger of |x| and
// |y|) that a corner of map_extent's rectangle lies under the scaling in
// force of the current sub-plot; NaN when the map has no rectangle. A map
// whose reach passes kMapReachCm is not drawn, nor is a scaling taken at
// the menu that puts it there: a plot file holds points within
// kDeviceCoordMax of the page, and half of that is kept so that the page's
// offset and turn (landscape) cannot take a point within the reach past it
// (some 17 km).
float map_reach_cm();
constexpr float kMapReachCm = 0.5f * kDeviceCoordMax * 2.54f / 72.0f;

}  // namespace vuk
