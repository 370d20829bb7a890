// The misfit engine: every stress tensor of a range against every
// fault-slip datum.
#pragma once

namespace vuk {

// For tensors first..last (rows of the tensor set; none when last < first)
// and data 1..NFS, writes into fsxsttblk per plane the angle between resolved
// shear stress and observed slip (degrees, [0, 180]; 0 where the shear stress
// is below misfit::kShearZero, which counts as none), with mode 2 also the
// shear and normal stress, 3 also the predicted rake (radians, (-pi, pi]; 0
// without shear), 4 also the matching r0 (or a marker -0.08, 1.08, -0.09);
// in every mode the per-datum error (slot KERR) and the
// tensor's global misfit (its misfit column, degrees; 0 when no datum
// counts), and names the misfit variable. Mode 1 evaluates only the plane
// the parameters choose (plane min(choice, planes) for choices 1 and 2),
// the other modes every plane of the data. Choice 5 takes the error of the
// data set's active plane. Data without slip or tensors without axes are
// refused with a warning and nothing changes. A range beyond the rows of the
// tensor set is cut to them. Needs the slot numbers (sfsxstt), the angle
// constants and the inversion parameters current.
void sttonfs2(int first, int last, int mode);

// As sttonfs2 in mode 1, for callers that read only the global misfits
// (the search, the optimisation): the per-datum angles and errors stay in
// a scratch of the computing thread and the result array keeps its values.
// The misfits, the misfit variable's name, the permutation of a share, the
// corrected parameters and every message are those of mode 1.
void sttonfs2_global(int first, int last);

// The inner loop of the engine runs on the widest vector unit of the
// processor; every path gives the same bits. Tests and benchmarks may choose
// one.
enum class MisfitPath { scalar, sse2, avx2, avx512 };
// Whether the processor runs the path.
bool misfit_path_available(MisfitPath p);
// Uses path p from now on; false (and no change) when it is not available.
bool set_misfit_path(MisfitPath p);
// The widest available path (the one in use unless another was set).
MisfitPath misfit_best_path();
MisfitPath misfit_path();

// Threads that share a long range of tensors (each tensor is computed whole
// by one of them, so every count gives the same results); 0, the start-up
// value, takes one per CPU the process may use (host::usable_cpus), 1 keeps
// the engine on the caller's thread. The threads beside the caller's come
// from the pool of host/thread.
void set_misfit_threads(int n);
// The threads the engine takes for a long range (its callers share their
// own work among as many).
int misfit_threads();

}  // namespace vuk
