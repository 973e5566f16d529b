// Material settings: engine materials registered with the plug-in
// (SysMatTable, 100 slots) whose lighting colours and SCALE2 the scripts
// save to a settings file and restore from one.
#pragma once

#include <cstdint>

#include "script_objects.h"

namespace pinwork {

constexpr int kSysMatSlots = 100;

int32_t SetSysMat(void* material);                      // DLLset_sys_mat
int32_t SaveSysMat(const engine::ScriptString* file);  // DLLsave_sys_mat
int32_t LoadSysMat(const engine::ScriptString* file);  // DLLload_sys_mat
int32_t TestMat(void* material);                        // DLLtest_mat
int32_t SetMatEntity();                                 // DLLset_mat_entity

}  // namespace pinwork
