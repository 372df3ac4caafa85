#!/usr/bin/env bash
# The install, as a host outside the tree meets it. Installs into a fresh prefix, then:
# the prefix holds exactly the listed files and the public headers with what they include;
# no installed CMake file or header names the source or build tree; every run path is
# relative to the installed file; the binaries hold no path of the build machine; the shell
# library exports only its exported classes, the platform library only what is marked;
# a host built against the prefix alone shows the main window, gets the services connected
# by the library's start, and ends with 0; the installed
# program finds its libraries after the prefix moves.
#   install-test.sh CMAKE BUILD_DIR SOURCE_DIR LIBDIR VERSION CONFIG HEADER...
set -euo pipefail
cmake=$1 build=$2 source=$3 libdir=$4 version=$5 config=$6
shift 6
headers=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

# What the install lays out, beside the headers.
soname=${version%.*}
expected=$(sort <<LIST
bin/casement
$libdir/libCasement.so
$libdir/libCasement.so.$soname
$libdir/libCasement.so.$version
$libdir/libCasementPlatform.so
$libdir/libCasementPlatform.so.$soname
$libdir/libCasementPlatform.so.$version
$libdir/cmake/Casement/CasementConfig.cmake
$libdir/cmake/Casement/CasementConfigVersion.cmake
$libdir/cmake/Casement/CasementTargets.cmake
$libdir/cmake/Casement/CasementTargets-${config,,}.cmake
LIST
)
installed=$(cd "$prefix" && find . \( -type f -o -type l \) -not -path './include/casement/*' | sed 's|^\./||' | sort)
if [[ "$installed" != "$expected" ]]; then
    fail "the installed files differ from the list:"
    diff <(echo "$expected") <(echo "$installed") >&2 || true
fi
[[ "$(readlink "$prefix/$libdir/libCasement.so")" == "libCasement.so.$soname" ]] ||
    fail "libCasement.so does not point at its SONAME"
readelf -d "$prefix/$libdir/libCasement.so.$version" | grep "Library soname: \[libCasement.so.$soname\]" >/dev/null ||
    fail "libCasement has no SONAME libCasement.so.$soname"

# No path of this tree in what a host reads.
if leaks=$(grep -rlF -e "$source" -e "$build" "$prefix/$libdir/cmake" "$prefix/include"); then
    fail "installed files name the source or build tree: $leaks"
fi
for file in "$prefix"/bin/* "$prefix/$libdir"/*.so.*.*; do
    for path in $(readelf -d "$file" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p' | tr ':' ' '); do
        [[ "$path" == '$ORIGIN'* ]] || fail "$(basename "$file") has the run path $path"
    done
done

# The binaries name their files relative to the tree: no path of the build machine, nor the
# way up from the build folder to the sources, which is how a compiler cache hands them over.
literal() { sed 's/[][\.*^$]/\\&/g' <<<"$1"; }
up=$(realpath --relative-to="$build" "$source")
for file in "$prefix"/bin/* "$prefix/$libdir"/*.so.*.*; do
    if names=$(strings -a "$file" | grep -e "$(literal "$source")" -e "$(literal "$build")" -e "^$(literal "$up")/src/"); then
        fail "$(basename "$file") names the build machine's files: $(sort -u <<<"$names" | head -5 | tr "\n" " ")"
    fi
done

# Of the shell library's own names (those of its namespaces) it exports only the exported
# classes; what the standard library, Qt and Boost instantiate in it is theirs.
mangled() { for name in "$@"; do printf '%s%s|' "${#name}" "$name"; done; }
classes=$(mangled CUiManager CPanelGroup CPanelGroupCenter CQuotePanelGroup CPanelGroupWindow CPanelGroupNavWidget \
    CTradeTypeTabWidget CMainWindow IMainWindowCalls CNavigationWindow CTimeWidget hasTradeType)
special='^_Z(TV|TI|TS|TT|Th[n0-9]+_|Tv[n0-9_]+_|GV)?Z?N'
own="${special}($(mangled TC GK utils ttservice casement luawrapper | sed 's/|$//'))"
exported="${special}(2TC(${classes%|})|5utils10CSingletonTIN2TC(10CUiManager|17CPanelGroupCenter)EE)"
nm -D --defined-only "$prefix/$libdir/libCasement.so.$version" | awk '{print $3}' | grep -E "$own" |
    grep -vE "$exported" | c++filt >"$work/strays" || true
[[ -s "$work/strays" ]] && fail "libCasement exports more than its exported classes: $(head -20 "$work/strays")"

# Of the platform library's own names it exports only what its headers mark for export: the
# marked classes, with what they hold and what is made of them, and the marked functions and tables.
marked=$(grep -rhoE '(class|struct) CASEMENT_PLATFORM_EXPORT [A-Za-z0-9_]+|CASEMENT_PLATFORM_EXPORT [^;(]*[A-Za-z0-9_]+ *[([]' \
    --include='*.h' "$source/src/platform" | sed -E 's/ *[([]$//; s/.* //' | sort -u)
nm -D --defined-only "$prefix/$libdir/libCasementPlatform.so.$version" | awk '{print $3}' | c++filt |
    sed -E 's/^(vtable|typeinfo name|typeinfo|VTT|construction vtable|non-virtual thunk to|virtual thunk to|guard variable) for //' |
    grep -E '^(TC|GK|utils|ttservice|net|luawrapper|se)::' |
    awk -v marked="$marked" 'BEGIN { n = split(marked, m, "\n"); for (i = 1; i <= n; i++) ok[m[i]] = 1 }
        { name = $0; sub(/\(.*/, "", name); k = split(name, part, /[^A-Za-z0-9_]+/)
          for (i = 1; i <= k; i++) if (part[i] in ok) next; print }' >"$work/platform-strays" || true
[[ -s "$work/platform-strays" ]] &&
    fail "libCasementPlatform exports names not marked for export: $(head -20 "$work/platform-strays")"

# A host of its own, against the prefix alone.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
header_list=$(IFS=';'; echo "${headers[*]}")
"$cmake" -S "$source/tests/install/host" -B "$work/host" -G Ninja -DCMAKE_BUILD_TYPE="$config" \
    -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" -DCASEMENT_PUBLIC_HEADERS="$header_list" >"$work/configure.log" ||
    { cat "$work/configure.log" >&2; fail "the host does not configure against the prefix"; exit 1; }
# The prefix is new each run; relative to it, the compiler cache sees the same files each time.
CCACHE_BASEDIR=$work CCACHE_NOHASHDIR=1 "$cmake" --build "$work/host" -j 3 >"$work/build.log" ||
    { cat "$work/build.log" >&2; fail "the host does not build against the prefix"; exit 1; }

# The installed headers are what the public headers include: none missing (they compiled), none over.
# (The compiler cache makes the paths relative to the work folder.)
reached=$(ninja -C "$work/host" -t deps | sed -n 's|^ *\(.*/\)\{0,1\}prefix/include/casement/||p' | sort -u)
present=$(cd "$prefix/include/casement" && find . -type f | sed 's|^\./||' | sort)
if [[ "$reached" != "$present" ]]; then
    fail "the installed headers are not those the public headers include (< included, > installed):"
    diff <(echo "$reached") <(echo "$present") >&2 || true
fi

data=$work/data
status=0
QT_QPA_PLATFORM=offscreen timeout 60 "$work/host/sample_host" trader "$data" >"$work/run.out" 2>"$work/run.err" || status=$?
cat "$work/run.out"
[[ $status -eq 0 ]] || { cat "$work/run.err" >&2; fail "the host ended with $status"; }
grep -q '^main window shown: ' "$work/run.out" || fail "the host did not show the main window"
grep -q '^proxy logged in$' "$work/run.out" || fail "the library's start did not connect the login proxy"

# The installed program finds its libraries relative to itself.
mv "$prefix" "$work/moved"
"$work/moved/bin/casement" --version | grep "^casement $version$" >/dev/null || fail "the moved program does not start"

[[ $failures -eq 0 ]] || exit 1
echo "install: all checks passed"
