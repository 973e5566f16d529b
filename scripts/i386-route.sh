# Which way this machine runs i386 programs, for sourcing: natively, or
# through qemu-user where the kernel runs no 32-bit code or FORCE_QEMU=1
# asks for that route on a machine that does.
i386_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
i386_qemu_root="$i386_scripts/../.deps/qemu"
i386_qemu="$i386_qemu_root/usr/bin/qemu-i386"
# The package's own registration line, for the i386 ELF magic and mask.
i386_binfmt_conf="$i386_qemu_root/usr/share/qemu/binfmt.d/qemu-i386.conf"

# Whether the set-up has unpacked the emulator and its registration line.
i386_qemu_unpacked() {
  [ -x "$i386_qemu" ] && [ -f "$i386_binfmt_conf" ]
}

# Debian's i386 loader answers --version only where i386 programs run; a
# kernel without 32-bit execution refuses it with "Exec format error".
i386_runs_natively() {
  local answer
  answer=$(/lib/ld-linux.so.2 --version 2>/dev/null </dev/null) || return 1
  [[ $answer == ld.so* ]]
}

# Prints why the emulated route is taken, or nothing for the native one.
i386_qemu_reason() {
  if [ "${FORCE_QEMU:-0}" = 1 ]; then
    echo "forced by FORCE_QEMU=1"
  elif ! i386_runs_natively; then
    echo "this kernel runs no 32-bit code"
  fi
}

# The binfmt_misc registration that sends i386 ELF programs to our qemu:
# F opens the interpreter now, so it serves in any mount namespace; O and C
# let it run programs that are readable only through the open file.
i386_binfmt_line() {
  local magic mask
  IFS=: read -r _ _ _ _ magic mask _ <"$i386_binfmt_conf"
  printf '%s' ":pinwork-i386:M::$magic:$mask:$(realpath "$i386_qemu"):FOC"
}
