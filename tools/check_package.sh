#!/usr/bin/env bash
# Checks what a user's system gets from a build folder.
#   check_package.sh tree BUILD   installs into a scratch folder and checks the files: the
#                                 desktop entry, metainfo, MIME type (its magic too), man
#                                 pages and completion, each with its own validator, and the
#                                 whole tree with appstreamcli validate-tree
#   check_package.sh deb BUILD    builds the .deb into a scratch folder and checks its
#                                 contents, dependencies and changelog, and lintian's verdict:
#                                 no error, no warning, no missing hardening flag; exit 77
#                                 (skipped) without dpkg-deb
set -euo pipefail
mode=$1
build=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

expected=(
  usr/bin/orvanel
  usr/bin/orvanel-cli
  usr/libexec/orvanel/orvanel-cli-print
  usr/share/applications/org.orvanel.Orvanel.desktop
  usr/share/bash-completion/completions/orvanel-cli
  usr/share/doc/orvanel/changelog.gz
  usr/share/doc/orvanel/copyright
  usr/share/icons/hicolor/scalable/apps/orvanel.svg
  usr/share/icons/hicolor/scalable/mimetypes/application-x-velmora30.svg
  usr/share/man/man1/orvanel-cli.1.gz
  usr/share/man/man1/orvanel.1.gz
  usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml
  usr/share/mime/packages/orvanel.xml
)

# Every expected file and nothing else.
check_listing() {
  local got want
  got=$(sort "$1")
  want=$(printf '%s\n' "${expected[@]}" | sort)
  [ "$got" = "$want" ] || fail "files differ from the expected list:
$(diff <(echo "$want") <(echo "$got") || true)"
}

case $mode in
  tree)
    DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
    root=$scratch/root
    (cd "$root" && find . -type f -o -type l | sed 's|^\./||') >"$scratch/list"
    check_listing "$scratch/list"
    if command -v desktop-file-validate >/dev/null; then
      # Hints count too: the entry must be clean.
      out=$(desktop-file-validate "$root/usr/share/applications/org.orvanel.Orvanel.desktop" 2>&1)
      [ -z "$out" ] || fail "desktop-file-validate: $out"
    fi
    if command -v appstreamcli >/dev/null; then
      appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvanel.Orvanel.metainfo.xml" >"$scratch/as" 2>&1 ||
        fail "appstreamcli validate: $(cat "$scratch/as")"
      # The tree as a software centre sees it: the metainfo's launchable is an installed entry.
      appstreamcli validate-tree --no-net "$root" >"$scratch/as" 2>&1 ||
        fail "appstreamcli validate-tree: $(cat "$scratch/as")"
    fi
    if command -v man >/dev/null; then
      for p in orvanel orvanel-cli; do
        page=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$p.1.gz" 2>/dev/null)
        grep -q "^NAME" <<<"$page" || fail "man page of $p has no NAME section"
        grep -q -- "--version" <<<"$page" || fail "man page of $p lacks --version"
      done
      # Every subcommand's options are in the companion's page.
      page=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/orvanel-cli.1.gz" 2>/dev/null)
      for c in $("$build/src/orvanel-cli" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p'); do
        grep -q "Usage: orvanel-cli $c " <<<"$page" || fail "man page lacks the command $c"
      done
    fi
    bash -n "$root/usr/share/bash-completion/completions/orvanel-cli" || fail "completion script"
    if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
      # A day file without its .ov3 name is still known by its first bytes.
      mkdir -p "$scratch/share"
      cp -r "$root/usr/share/mime" "$scratch/share/"
      update-mime-database "$scratch/share/mime" >/dev/null 2>&1
      printf '\0\0\2\0\377\377\0\0\5\0CFood\0\0\366\0\1\200d\0\0\1\0\0\0\0\0\0\0\0' >"$scratch/day"
      type=$(XDG_DATA_DIRS=$scratch/share gio info -a standard::content-type "$scratch/day" 2>/dev/null |
        sed -n 's/.*content-type: //p')
      [ "$type" = application/x-velmora30 ] || fail "magic rule: a day file is $type"
    fi
    ;;
  deb)
    command -v dpkg-deb >/dev/null || exit 77
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/log" 2>&1 ||
      fail "cpack: $(cat "$scratch/log")"
    deb=$(ls "$scratch"/out/orvanel_*.deb)
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' >"$scratch/list"
    check_listing "$scratch/list"
    depends=$(dpkg-deb -f "$deb" Depends)
    for d in qt6-qpa-plugins libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6charts6 libc6; do
      grep -q "\(^\|, \)$d\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $d: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = orvanel ] || fail "package name"
    version=$(dpkg-deb -f "$deb" Version)
    dpkg-deb -x "$deb" "$scratch/x"
    head=$(gzip -dc "$scratch/x/usr/share/doc/orvanel/changelog.gz" | head -n 1)
    [[ $head == "orvanel ($version) "* ]] || fail "changelog's latest entry is not $version: $head"
    command -v lintian >/dev/null || fail "lintian not found (tools/setup.sh installs it)"
    # Errors and warnings fail; of the notes, only a missing hardening flag does.
    lintian --fail-on none -I --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>"$scratch/lintian.err" ||
      fail "lintian did not run: $(cat "$scratch/lintian.err")"
    bad=$(grep -E '^(E|W): |^I: [^ ]+ hardening-' "$scratch/lintian" || true)
    [ -z "$bad" ] || fail "lintian:
$bad"
    ;;
  *)
    fail "mode is tree or deb"
    ;;
esac
