#!/usr/bin/env bash
# Runs a command so that the i386 programs it starts (Wine, its server, the
# test programs) run: directly where the kernel executes them, otherwise
# through qemu-user, registered in the binfmt_misc of a private user
# namespace so that nothing changes for the rest of the machine.
set -euo pipefail
# Decided once: the command's own children inherit the route.
if [ -n "${PINWORK_I386_ROUTE:-}" ]; then
  exec "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/i386-route.sh"
if [ -z "$(i386_qemu_reason)" ]; then
  export PINWORK_I386_ROUTE=native
  exec "$@"
fi
if ! i386_qemu_unpacked; then
  echo "with-i386: qemu-user is missing from .deps: run bash scripts/setup.sh" >&2
  exit 1
fi
export PINWORK_I386_ROUTE=qemu
line=$(i386_binfmt_line)
namespace=(unshare --user --map-root-user --mount)
cannot() {
  cat >&2 <<MSG
with-i386: i386 programs need qemu-user here, but $1.
$2, or register qemu for the whole machine as root:
  printf '%s' '$line' >/proc/sys/fs/binfmt_misc/register
MSG
  exit 1
}
"${namespace[@]}" true 2>/dev/null ||
  cannot "this process may not create a user namespace" \
         "Allow user namespaces (sysctl user.max_user_namespaces=15000, and kernel.unprivileged_userns_clone=1 where it exists)"
"${namespace[@]}" mount -t binfmt_misc none /proc/sys/fs/binfmt_misc 2>/dev/null ||
  cannot "a user namespace cannot mount a binfmt_misc of its own on kernel $(uname -r)" \
         "Run Linux 6.7 or later with binfmt_misc, or boot with ia32_emulation=on where the kernel has it"
exec "${namespace[@]}" bash -c '
  mount -t binfmt_misc none /proc/sys/fs/binfmt_misc
  printf "%s" "$1" >/proc/sys/fs/binfmt_misc/register
  shift
  exec "$@"' with-i386 "$line" "$@"
