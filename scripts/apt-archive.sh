# Private apt access to the machine's own Debian archive, for sourcing.
# The archive's address and keyring come from the machine's apt sources and
# the release from /etc/os-release, so the set-up follows whatever mirror and
# release the machine uses; the system's own lists stay untouched.

# The release's code name (bookworm, trixie, ...).
release_codename() {
  (. /etc/os-release && printf '%s\n' "${VERSION_CODENAME:-}")
}

# Prints "URI KEYRING" (KEYRING "-" when the entry names none) of the
# machine's apt entry for the release itself with the main component.
# ETC_APT is /etc/apt unless named.
main_archive() {
  local codename=$1 etc=${2:-/etc/apt}
  local files=()
  [ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
  files+=("$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources)
  local entries
  entries=$(for f in "${files[@]}"; do
              [ -f "$f" ] || continue
              case $f in
                *.sources) deb822_entries <"$f" ;;
                *) one_line_entries <"$f" ;;
              esac
            done)
  # The release's own suite first; else the one a machine names by its
  # alias ("stable"), never another vendor's suite.
  awk -v c="$codename" '
    $1 == c { print $2, $3; found = 1; exit }
    !alias && $1 ~ /^(stable|testing|unstable|sid)$/ { alias = $2 " " $3 }
    END { if (!found && alias) print alias }' <<<"$entries"
}

# "SUITE URI KEYRING" for each entry with main, from one-line sources.
one_line_entries() {
  awk '{ sub(/#.*/, "") }
       $1 == "deb" || $1 == "deb-src" {
         key = "-"; i = 2
         if ($2 ~ /^\[/) {
           for (; i <= NF; i++) {
             o = $i; gsub(/[][]/, "", o)
             if (o ~ /^signed-by=/) { sub(/^signed-by=/, "", o); key = o }
             if ($i ~ /\]$/) break
           }
           i++
         }
         uri = $i; suite = $(i + 1)
         for (j = i + 2; j <= NF; j++) if ($j == "main") { print suite, uri, key; break }
       }'
}

# The same from deb822 .sources paragraphs; a key written inline (not a
# file name) is left to the system's trusted keys.
deb822_entries() {
  awk 'function flush(   n, s, u, i, hasmain) {
         if (types ~ /(^| )deb(-src)?( |$)/ && tolower(enabled) != "no") {
           hasmain = (" " comps " ") ~ / main /
           split(uris, u, " ")
           n = split(suites, s, " ")
           if (hasmain && u[1] != "")
             for (i = 1; i <= n; i++) print s[i], u[1], (key == "" ? "-" : key)
         }
         types = uris = suites = comps = key = enabled = ""; field = ""
       }
       /^#/ { next }
       /^[ \t]*$/ { flush(); next }
       /^[ \t]/ { field = ""; next }
       {
         name = tolower($1); sub(/:$/, "", name)
         value = $0; sub(/^[^:]*:[ \t]*/, "", value)
         if (name == "types") types = value
         else if (name == "uris") uris = value
         else if (name == "suites") suites = value
         else if (name == "components") comps = value
         else if (name == "enabled") enabled = value
         else if (name == "signed-by" && value ~ /^\//) key = value
       }
       END { flush() }'
}

# Makes a private apt state under DIR whose only source lines are
# "TYPE URI SUITE main" for each SUITE ("@" in it stands for the release's
# code name: "@-backports"), updates it, and leaves the apt options that use
# it in APT_OPTS.
private_apt() {
  local dir=$1 type=$2
  shift 2
  local codename archive uri key
  codename=$(release_codename)
  [ -n "$codename" ] || { echo "setup: /etc/os-release names no VERSION_CODENAME" >&2; return 1; }
  archive=$(main_archive "$codename")
  [ -n "$archive" ] || {
    echo "setup: no apt source for $codename main in /etc/apt/sources.list{,.d}" >&2
    return 1
  }
  read -r uri key <<<"$archive"
  local opts=""
  [ "$key" != "-" ] && opts="[signed-by=$key] "
  mkdir -p "$dir/lists/partial"
  : >"$dir/sources.list"
  local suite
  for suite in "$@"; do
    echo "$type $opts$uri ${suite//@/$codename} main" >>"$dir/sources.list"
  done
  APT_OPTS=(-o "Dir::Etc::sourcelist=$dir/sources.list" -o "Dir::Etc::sourceparts=-"
            -o "Dir::State::Lists=$dir/lists"
            -o "APT::Sandbox::User=root")
  apt-get "${APT_OPTS[@]}" update -qq
}
