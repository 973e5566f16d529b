#!/usr/bin/env bash
# Which archive the set-up takes from a machine's apt sources: one case per
# layout, each an /etc/apt tree written from "== <file>" sections.
set -uo pipefail
source "$1"
scratch=$2
failures=0

# check NAME CODENAME EXPECTED, the tree on stdin
check() {
  local name=$1 codename=$2 expected=$3 etc="$scratch/$1"
  rm -rf "$etc" && mkdir -p "$etc/sources.list.d"
  awk -v etc="$etc" '/^== / { file = etc "/" $2; next } { print > file }'
  local got
  got=$(main_archive "$codename" "$etc")
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
}

check release_with_updates_and_security bookworm \
  "http://mirror.test/debian /usr/share/keyrings/debian-archive-keyring.gpg" <<'APT'
== sources.list.d/debian.sources
Types: deb
# a comment between fields
URIs: http://mirror.test/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.test/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
APT

check security_listed_first trixie "http://mirror.test/debian -" <<'APT'
== sources.list.d/security.sources
Types: deb
URIs: http://mirror.test/debian-security
Suites: trixie-security
Components: main

== sources.list.d/main.sources
types: deb deb-src
uris: http://mirror.test/debian
suites: trixie
components: main contrib
APT

check disabled_and_mainless_entries_skipped bookworm "http://second.test/debian -" <<'APT'
== sources.list.d/a.sources
Types: deb
URIs: http://first.test/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://contrib.test/debian
Suites: bookworm
Components: contrib non-free

Types: deb
URIs: http://second.test/debian
Suites: bookworm
Components: main
APT

check first_of_several_uris_inline_key_left_out bookworm "http://one.test/debian -" <<'APT'
== sources.list.d/debian.sources
Types: deb
URIs: http://one.test/debian http://two.test/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBF
 -----END PGP PUBLIC KEY BLOCK-----
APT

check one_line_with_options bookworm "http://mirror.test/debian /etc/k.gpg" <<'APT'
== sources.list
# deb http://commented.test/debian bookworm main
deb http://mirror.test/debian-security bookworm-security main
deb [ arch=amd64 signed-by=/etc/k.gpg ] http://mirror.test/debian bookworm main contrib
APT

check one_line_options_in_one_word bookworm "http://mirror.test/debian /etc/k.gpg" <<'APT'
== sources.list.d/debian.list
deb [signed-by=/etc/k.gpg] http://mirror.test/debian bookworm main
APT

check release_named_by_alias bookworm "http://mirror.test/debian -" <<'APT'
== sources.list
deb http://mirror.test/debian stable-updates main
deb http://mirror.test/debian-security stable-security main
deb http://mirror.test/debian stable main
APT

check files_apt_ignores_are_ignored bookworm "http://mirror.test/debian -" <<'APT'
== sources.list.d/old.list.disabled
deb http://old.test/debian bookworm main
== sources.list.d/debian.sources
Types: deb
URIs: http://mirror.test/debian
Suites: bookworm
Components: main
APT

check vendor_suites_are_not_the_archive bookworm "" <<'APT'
== sources.list.d/vendor.sources
Types: deb
URIs: https://vendor.test/apt
Suites: nodistro
Components: main
== sources.list.d/cloud.list
deb https://cloud.test/apt cloud-sdk-bookworm main
deb http://mirror.test/debian bookworm contrib
APT

exit $((failures > 0))
