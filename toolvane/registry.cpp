#include "registry.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "registry_lists.h"
#include "result_strings.h"
#include "script_arguments.h"

namespace toolvane {
namespace {

struct RegistrySession {
  HKEY root = HKEY_CURRENT_USER;
  HKEY openKey = nullptr;  // valid only while keyOpen is 1
  int32_t keyOpen = 0;
};

RegistrySession session;

constexpr DWORD kTextBufferSize = 512;
constexpr DWORD kNameBufferSize = 256;
constexpr DWORD kEnumDataSize = 256;

engine::var OpenedKey(LONG answer, HKEY key) {
  if (answer != ERROR_SUCCESS) return kNoHandle;
  session.openKey = key;
  session.keyOpen = 1;
  return kDone;
}

void SetValue(const char* valueName, DWORD type, const void* data, DWORD size) {
  // The scripts are told 1 whether or not the system wrote the value.
  RegSetValueExA(session.openKey, valueName, 0, type,
                 static_cast<const BYTE*>(data), size);
}

void SetNumber(const char* valueName, DWORD type, int32_t number) {
  SetValue(valueName, type, &number, sizeof number);  // little-endian
}

// Steps through the names by index until the system reports that none is
// left, and hands the list to "DllReceiveStr1": whole (1) or cut (2).
// Any other answer, also a failure, goes on to the next index with the
// name the system left, if any.
template <typename EnumerateName>
engine::var DeliverNames(NameList list, EnumerateName enumerate) {
  // No memory for the list: nothing is delivered (the export answers -1).
  bool whole = true;
  for (DWORD index = 0;; ++index) {
    char name[kNameBufferSize + 1] = {};  // always ends in a zero
    if (enumerate(index, name) == ERROR_NO_MORE_ITEMS) {
      whole = list.Finish();
      break;
    }
    if (!list.Add(name)) {
      whole = false;
      break;
    }
  }
  SetReceiveStr1(list.text().c_str());
  return whole ? kDone : kListCut;
}

}  // namespace

engine::var RegChangeRegion(int32_t code) {
  switch (code) {
    case 0: session.root = HKEY_CURRENT_USER; break;
    case 1: session.root = HKEY_CLASSES_ROOT; break;
    case 2: session.root = HKEY_LOCAL_MACHINE; break;
    case 3: session.root = HKEY_USERS; break;
    default: break;  // the root stays
  }
  return kDone;
}

engine::var CreateRegKey(const char* subkey) {
  if (session.keyOpen) return kNoHandle;
  HKEY key = nullptr;
  LONG answer = RegCreateKeyExA(session.root, subkey, 0, nullptr,
                                REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr);
  return OpenedKey(answer, key);
}

engine::var OpenRegKey(const char* subkey) {
  if (session.keyOpen) return kNoHandle;
  HKEY key = nullptr;
  LONG answer = RegOpenKeyExA(session.root, subkey, 0, KEY_ALL_ACCESS, &key);
  return OpenedKey(answer, key);
}

engine::var RemoveRegKey(const char* subkey) {
  // The session is left as it is, even when the open key is the one deleted.
  return RegDeleteKeyA(session.root, subkey) == ERROR_SUCCESS ? kDone : kNoHandle;
}

engine::var CloseRegKey() {
  if (!session.keyOpen) return kNoHandle;
  RegCloseKey(session.openKey);
  session.keyOpen = 0;
  return kDone;
}

engine::var CreateRegValueStr(const char* valueName, const char* text) {
  if (!session.keyOpen) return kNoHandle;
  SetValue(valueName, REG_SZ, text, static_cast<DWORD>(strlen(text) + 1));
  return kDone;
}

engine::var CreateRegValueVar(const char* valueName, int32_t value) {
  if (!session.keyOpen) return kNoHandle;
  SetNumber(valueName, REG_DWORD, value);
  return kDone;
}

engine::var CreateRegValueBin(const char* valueName, const char* text) {
  if (!session.keyOpen) return kNoHandle;
  // Leading white space, a sign and decimal digits; 0 without a digit. A
  // number beyond 32 bits is held at the nearest limit.
  SetNumber(valueName, REG_BINARY, static_cast<int32_t>(strtol(text, nullptr, 10)));
  return kDone;
}

engine::var RemoveRegValue(const char* valueName) {
  if (!session.keyOpen) return kNoHandle;
  RegDeleteValueA(session.openKey, valueName);  // a missing value also gives 1
  return kDone;
}

engine::var GetRegValueText(const char* valueName) {
  if (!session.keyOpen) return kNoHandle;
  char data[kTextBufferSize + 1] = {};  // the extra zero ends 512 bytes of text
  DWORD size = kTextBufferSize;
  if (RegQueryValueExA(session.openKey, valueName, nullptr, nullptr,
                       reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS) {
    return kNoHandle;
  }
  SetReceiveStr1(data);
  return kDone;
}

engine::var GetRegValueNumber(const char* valueName) {
  if (!session.keyOpen) return kNoHandle;
  uint8_t data[4] = {};
  DWORD size = sizeof data;
  if (RegQueryValueExA(session.openKey, valueName, nullptr, nullptr, data,
                       &size) != ERROR_SUCCESS) {
    return kNoHandle;
  }
  uint32_t number = data[0] | data[1] << 8 | data[2] << 16 |
                    static_cast<uint32_t>(data[3]) << 24;
  return engine::IntToVar(static_cast<int32_t>(number));
}

engine::var RegEnumValues() {
  if (!session.keyOpen) return kNoHandle;
  return DeliverNames(NameList::ForValues(), [](DWORD index, char* name) {
    DWORD nameSize = kNameBufferSize;
    BYTE data[kEnumDataSize];  // read and discarded
    DWORD dataSize = kEnumDataSize;
    return RegEnumValueA(session.openKey, index, name, &nameSize, nullptr,
                         nullptr, data, &dataSize);
  });
}

engine::var RegEnumKeys() {
  if (!session.keyOpen) return kNoHandle;
  return DeliverNames(NameList::ForSubkeys(), [](DWORD index, char* name) {
    DWORD nameSize = kNameBufferSize;
    return RegEnumKeyExA(session.openKey, index, name, &nameSize, nullptr,
                         nullptr, nullptr, nullptr);
  });
}

}  // namespace toolvane
