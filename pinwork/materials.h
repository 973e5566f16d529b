// Material settings: engine materials registered with the plug-in
// (SysMatTable, 100 slots) whose lighting colours and SCALE2 the scripts
// save to a settings file and restore from one.
#pragma once

#include <cstdint>

#include "script_objects.h"
#include "script_result.h"

namespace pinwork {

constexpr int kSysMatSlots = 100;

engine::var SetSysMat(void* material);                      // DLLset_sys_mat
engine::var SaveSysMat(const engine::ScriptString* file);  // DLLsave_sys_mat
engine::var LoadSysMat(const engine::ScriptString* file);  // DLLload_sys_mat
engine::var TestMat(void* material);                        // DLLtest_mat
engine::var SetMatEntity();                                 // DLLset_mat_entity

}  // namespace pinwork
