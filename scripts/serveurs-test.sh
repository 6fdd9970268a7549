#!/usr/bin/env bash
# Lays out the servers the tests start on 127.0.0.1 (OpenSSH's sshd and sftp-server, vsftpd) in a
# private folder, without installing them: their Debian packages are downloaded and unpacked
# (dpkg -x). No maintainer script runs: no service is started or enabled, no account or host key
# is made, and an sshd or a vsftpd the system already has stays as it was. The libraries they need
# that the system lacks (libwrap0 on most machines) are unpacked beside them; the tests put that
# folder's library directories in the servers' LD_LIBRARY_PATH.
# The folder: $VT_SERVEURS, by default ${XDG_CACHE_HOME:-$HOME/.cache}/vantortool/serveurs (where
# the tests look when VT_SERVEURS is not set). Unpacked again only when missing or when the
# distribution's versions of the servers changed.
set -euo pipefail
dest=${VT_SERVEURS:-${XDG_CACHE_HOME:-$HOME/.cache}/vantortool/serveurs}
paquets=(openssh-server openssh-sftp-server vsftpd)
binaires=(usr/sbin/sshd usr/lib/openssh/sftp-server usr/sbin/vsftpd)
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo

installe() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q ' ok installed$'; }

# The versions the distribution offers ("paquet=version" a line); none known yet on a machine
# never updated.
versions() {
  local v
  v=$(apt-cache policy "${paquets[@]}" 2>/dev/null |
      awk '/^[^ ]/ {p = $1; sub(/:$/, "", p)} /Candidate:/ && $2 != "(none)" {print p "=" $2}')
  [ "$(wc -l <<<"$v")" -eq ${#paquets[@]} ] || return 1
  echo "$v"
}
if ! voulues=$(versions); then
  $SUDO apt-get update -q
  voulues=$(versions)
fi

present() {
  [ -f "$dest/.paquets" ] && [ "$(cat "$dest/.paquets")" = "$voulues" ] || return 1
  local b
  for b in "${binaires[@]}"; do [ -x "$dest/$b" ] || return 1; done
}
mkdir -p "$(dirname "$dest")"
exec 9>"$dest.verrou"
flock 9
if present; then
  exit 0
fi

echo "Unpacking the test servers into $dest: ${paquets[*]}"
scratch=$(mktemp -d "$dest.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
# The packages, and the libraries they need that the system lacks, and theirs in turn.
a_telecharger() {
  local d niveau suivant
  declare -A vus=()
  printf '%s\n' "$voulues"
  niveau=("${paquets[@]}")
  while [ ${#niveau[@]} -gt 0 ]; do
    suivant=()
    for d in $(apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
                 --no-enhances "${niveau[@]}" | awk '$1 ~ /^\|?(Pre)?Depends:$/ && $2 ~ /^lib/ {print $2}' | sort -u); do
      [ -n "${vus[$d]-}" ] && continue
      vus[$d]=1
      installe "$d" && continue
      echo "$d"
      suivant+=("$d")
    done
    niveau=(${suivant[@]+"${suivant[@]}"})
  done
}
# As root, apt fetches as root into the scratch folder (its own user could not write there).
bac=()
[ "$(id -u)" -eq 0 ] && bac=(-o APT::Sandbox::User=root)
telecharge() {
  local paquets_
  mapfile -t paquets_ < <(a_telecharger)
  (cd "$scratch" && apt-get -q "${bac[@]}" download "${paquets_[@]}")
}
# Package lists older than the archive name versions it no longer has: updated once, then again.
if ! telecharge; then
  $SUDO apt-get update -q
  voulues=$(versions)
  rm -f -- "$scratch"/*.deb
  telecharge
fi
mkdir "$scratch/arbre"
for deb in "$scratch"/*.deb; do
  dpkg-deb -x "$deb" "$scratch/arbre"
done
for b in "${binaires[@]}"; do
  [ -x "$scratch/arbre/$b" ] || { echo "$b missing from the unpacked packages" >&2; exit 1; }
done
# Every library the servers load must be found, in the system or beside them.
chemins=$(find "$scratch/arbre/lib" "$scratch/arbre/usr/lib" -maxdepth 1 -type d -name '*-linux-gnu' 2>/dev/null | paste -sd: || true)
for b in "${binaires[@]}"; do
  if LD_LIBRARY_PATH=$chemins ldd "$scratch/arbre/$b" | grep 'not found'; then
    echo "$b: libraries missing" >&2
    exit 1
  fi
done
printf '%s\n' "$voulues" > "$scratch/arbre/.paquets"
rm -rf -- "$dest"
mv -T "$scratch/arbre" "$dest"
