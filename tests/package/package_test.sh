#!/usr/bin/env bash
# Builds the Debian package from a build folder (into <build>/package/) and
# tries it as a station gets it:
#   - its control fields;
#   - every library the executable links, and every file it loads at run time
#     (embedded engine, translations, Qt plugins, the report font), belongs to
#     a package that the Depends field names, and apt can satisfy that field;
#   - unpacked with dpkg-deb -x: the program folder /opt/sonavex-util/ holds
#     the executable, Relatorios/ and README.md, nothing lands elsewhere but the
#     /usr/bin command and the systemd service and timer of COMPROVANTES
#     (installed disabled), and the executable finds only system libraries;
#   - the unpacked program, started from its folder and as the command on the
#     PATH, stores a GUID in an embedded database that the unpacked program
#     folder's BaseAdm.ini names.
# Every check prints "ok" or "FAIL"; the status is 1 when any failed.
#   package_test.sh <build folder> <source folder> <version>
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
version=$3
package_dir=$build/package
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "ok   $1"; }
fail() {
    echo "FAIL $1" >&2
    failures=$((failures + 1))
}
# check <what> <command...>: the command's status decides.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
die() {
    echo "FAIL $1" >&2
    exit 1
}

# --- building -----------------------------------------------------------------

rm -f "$package_dir"/sonavex-util_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$package_dir" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; die "cpack builds the package"; }
shopt -s nullglob
debs=("$package_dir"/sonavex-util_*.deb)
shopt -u nullglob
[[ ${#debs[@]} -eq 1 ]] || die "cpack made exactly one sonavex-util .deb in $package_dir (found ${#debs[@]})"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
echo "package: $deb ($(stat -c %s "$deb") bytes)"

# --- control fields -------------------------------------------------------------

field() { dpkg-deb -f "$deb" "$1"; }
equals() { [[ $1 == "$2" ]] || { echo "  got '$1', want '$2'" >&2; return 1; }; }
not_empty() { [[ -n $1 ]]; }

check "file name sonavex-util_${version}_$arch.deb" equals "$(basename "$deb")" "sonavex-util_${version}_$arch.deb"
check "Package" equals "$(field Package)" sonavex-util
check "Version is the project's" equals "$(field Version)" "$version"
check "Architecture" equals "$(field Architecture)" "$arch"
check "Maintainer" not_empty "$(field Maintainer)"
check "Section" not_empty "$(field Section)"
check "Description" not_empty "$(field Description)"

depends=$(field Depends)
echo "Depends: $depends"
# The package names of the field, without versions, alternatives split.
mapfile -t depend_names < <(tr ',|' '\n' <<<"$depends" | sed -E 's/\([^)]*\)//g; s/:[a-z0-9]+//; s/[[:space:]]//g' |
    sed '/^$/d' | sort -u)

# The packages owning a file, one a line, from the table that owner_table
# made ("dpkg -S" knows a merged-/usr file by the name its package gave it,
# under /lib or /usr/lib).
candidates_of() {
    printf '%s\n' "$1" "${1/#\/usr\/lib\//\/lib\/}" "${1/#\/lib\//\/usr\/lib\/}" "$(realpath "$1")"
}
# One dpkg -S for all files: each call reads the whole package database.
owner_table() {
    local file
    for file in "$@"; do candidates_of "$file"; done | sort -u | xargs -d '\n' dpkg -S 2>/dev/null |
        grep -v '^diversion ' >"$work/owners" || true
}
owners_of() {
    local candidate owners
    while read -r candidate; do
        owners=$(awk -v file="$candidate" '{ i = index($0, ": "); if (substr($0, i + 2) == file) print substr($0, 1, i - 1) }' \
            "$work/owners" | tr ',' '\n' | sed 's/:.*//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
        if [[ -n $owners ]]; then
            echo "$owners"
            return 0
        fi
    done < <(candidates_of "$1")
    return 1
}

# A file is covered when one of its owners is named in Depends or is essential.
covered() {
    local file=$1 owner owners
    [[ -e $file ]] || { echo "  $file does not exist on this machine" >&2; return 1; }
    owners=$(owners_of "$file") || { echo "  no package owns $file" >&2; return 1; }
    for owner in $owners; do
        if printf '%s\n' "${depend_names[@]}" | grep -qxF "$owner"; then return 0; fi
        if [[ $(dpkg-query -W -f='${Essential}' "$owner" 2>/dev/null) == yes ]]; then return 0; fi
    done
    echo "  $file belongs to ${owners//$'\n'/ }, which Depends does not name" >&2
    return 1
}

# --- unpacking ------------------------------------------------------------------

root=$work/root
program=$root/opt/sonavex-util
dpkg-deb -x "$deb" "$root" || die "dpkg-deb -x unpacks the package"

# Libraries the executable links directly, as the dynamic loader finds them
# without any variable of this build's environment.
clean_env=(env -i "PATH=/usr/bin:/bin" "HOME=$work/home" "XDG_RUNTIME_DIR=$work/xdg" QT_QPA_PLATFORM=offscreen)
mkdir -p "$work/home" "$work/xdg" && chmod 0700 "$work/xdg"
"${clean_env[@]}" ldd "$program/sonavex-util" >"$work/ldd" 2>&1 || { cat "$work/ldd" >&2; die "ldd reads the executable"; }
mapfile -t needed < <(readelf -d "$program/sonavex-util" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ ${#needed[@]} -gt 0 ]] || die "readelf lists the executable's libraries"

declare -A library_path
for library in "${needed[@]}"; do
    library_path[$library]=$(awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }' "$work/ldd")
done

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
qt_translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS)
# Files loaded at run time, which no dynamic section names.
runtime_files=(
    "embedded engine for file paths|/usr/lib/$multiarch/firebird/3.0/plugins/libEngine12.so"
    "Portuguese standard buttons|$qt_translations/qtbase_pt_BR.qm"
    "X11 platform|$qt_plugins/platforms/libqxcb.so"
    "print dialog|$qt_plugins/printsupport/libcupsprintersupport.so"
    "JPEG export|$qt_plugins/imageformats/libqjpeg.so"
    "TIFF export|$qt_plugins/imageformats/libqtiff.so"
    "templates' Arial|$(fc-match -f '%{file}' 'Arial')"
    "templates' Arial bold|$(fc-match -f '%{file}' 'Arial:bold')"
)

owned=()
for library in "${needed[@]}"; do [[ -n ${library_path[$library]} ]] && owned+=("${library_path[$library]}"); done
for entry in "${runtime_files[@]}"; do [[ -e ${entry#*|} ]] && owned+=("${entry#*|}"); done
owner_table "${owned[@]}"

for library in "${needed[@]}"; do
    path=${library_path[$library]}
    system_library() { [[ $path == /lib/* || $path == /usr/lib/* || $path == /lib64/* ]]; }
    check "$library is found among the system libraries (${path:-not found})" system_library
    check "$library is covered by Depends" covered "$path"
done
nothing_missing() { ! grep -q "not found" "$work/ldd"; }
check "no library is missing (ldd)" nothing_missing
for entry in "${runtime_files[@]}"; do
    check "${entry%%|*} (${entry#*|}) is covered by Depends" covered "${entry#*|}"
done

# apt-get <words...>, its output shown only when it fails.
apt_simulates() { apt-get "$@" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; return 1; }; }
check "apt can satisfy Depends (apt-get satisfy --simulate)" apt_simulates satisfy --simulate "$depends"
check "apt can install the package file (apt-get install --simulate)" apt_simulates install --simulate "$deb"

# --- files ----------------------------------------------------------------------

dpkg-deb -c "$deb" >"$work/contents"
outside=$(awk '{ print $6 }' "$work/contents" |
    grep -vxE '\./|\./opt/|\./opt/sonavex-util/.*|\./usr/|\./usr/bin/|\./usr/bin/sonavex-util|\./lib/|\./lib/systemd/|\./lib/systemd/system/|\./lib/systemd/system/sonavex-comprovantes\.(service|timer)' || true)
check "nothing installed outside /opt/sonavex-util/, /usr/bin/sonavex-util and the two units" equals "$outside" ""
units=$root/lib/systemd/system
for unit in sonavex-comprovantes.service sonavex-comprovantes.timer; do
    check "$unit installed as shipped" cmp -s "$source_dir/package/systemd/$unit" "$units/$unit"
done
if command -v systemd-analyze >/dev/null; then
    # Verified inside a root of their own that holds the unpacked program and
    # the system's targets, since the program is not installed on this machine.
    verify_root=$work/verify-root
    mkdir -p "$verify_root/lib/systemd/system" "$verify_root/opt"
    cp -a "$program" "$verify_root/opt/"
    cp -a /lib/systemd/system/*.target "$verify_root/lib/systemd/system/"
    cp "$units"/sonavex-comprovantes.* "$verify_root/lib/systemd/system/"
    check "the units pass systemd-analyze verify" systemd-analyze verify --man=no --root="$verify_root" \
        "$verify_root/lib/systemd/system/sonavex-comprovantes.service" \
        "$verify_root/lib/systemd/system/sonavex-comprovantes.timer"
fi
# Installed disabled: no maintainer script enables (or starts) them.
maintainer=$(dpkg-deb -e "$deb" "$work/control" && cat "$work/control"/{postinst,preinst,prerm,postrm} 2>/dev/null || true)
check "no maintainer script enables the units" equals "$(grep -c 'systemctl\|deb-systemd' <<<"$maintainer")" 0
check "the service runs COMPROVANTES from the program folder" \
    grep -qx 'ExecStart=/opt/sonavex-util/sonavex-util COMPROVANTES' "$units/sonavex-comprovantes.service"
check "the timer fires on the first day of the month" grep -qx 'OnCalendar=\*-\*-01 06:00:00' "$units/sonavex-comprovantes.timer"
not_root_owned=$(awk '$2 != "root/root"' "$work/contents")
check "every entry owned by root" equals "$not_root_owned" ""

check "executable /opt/sonavex-util/sonavex-util" test -x "$program/sonavex-util" -a -f "$program/sonavex-util"
check "executable mode 0755" equals "$(stat -c %a "$program/sonavex-util")" 755
check "README.md in the program folder" cmp -s "$source_dir/README.md" "$program/README.md"
check "Relatorios/ in the program folder, as in the sources" diff -r "$source_dir/Relatorios" "$program/Relatorios"
check "/usr/bin/sonavex-util is a link" test -L "$root/usr/bin/sonavex-util"
check "/usr/bin/sonavex-util leads to the program folder's executable" \
    equals "$(readlink -f "$root/usr/bin/sonavex-util")" "$(readlink -f "$program/sonavex-util")"
no_search_path() { ! readelf -d "$program/sonavex-util" | grep -qE '\((RPATH|RUNPATH)\)'; }
check "no RPATH or RUNPATH" no_search_path
stripped() { ! readelf -S --wide "$program/sonavex-util" | grep -q '\.debug_info'; }
check "executable stripped" stripped

# --- running --------------------------------------------------------------------

# isql-fb on an embedded file in SQL dialect 1, which warns about the name of its
# DATE type on every such column: that notice is dropped.
isql() {
    isql-fb -q -bail -sqldialect 1 -user SYSDBA "$@" 2> >(grep -v -e '^SQL warning code = 301$' \
        -e '^-DATE data type is now called TIMESTAMP$' >&2)
}
data=$work/data
mkdir -p "$data"
adm=$data/adm.fdb
printf "CREATE DATABASE '%s' USER 'SYSDBA' PAGE_SIZE 8192;\nINPUT '%s';\n%s\n%s\nCOMMIT;\n" "$adm" \
    "$source_dir/schema/adm.sql" \
    "INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho');" \
    "INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (2, 'velho');" >"$work/create.sql"
isql -i "$work/create.sql" || die "isql-fb builds the administrative database from schema/adm.sql"
printf '[BANCO]\r\nCAMINHO=%s\r\n' "$adm" >"$program/BaseAdm.ini"

# Rows holding a given identifier.
rows_with() {
    printf "SET LIST ON;\nSELECT COUNT(*) AS N FROM TB_Configuracao WHERE CFG_GUID = '%s';\n" "$1" |
        isql "$adm" | awk '$1 == "N" { print $2 }'
}

# How the program is started | the words that start it | the identifier it stores.
# Both run from a folder of their own, so only the executable's own folder can
# lead them to BaseAdm.ini.
runs=(
    "from the program folder|$program/sonavex-util|{PACOTE-PASTA-1}"
    "as the command on the PATH|sonavex-util|{PACOTE-COMANDO-2}"
)
mkdir -p "$work/elsewhere"
for run in "${runs[@]}"; do
    IFS='|' read -r how command id <<<"$run"
    status=0
    (cd "$work/elsewhere" &&
        "${clean_env[@]}" "PATH=$root/usr/bin:/usr/bin:/bin" timeout 120 "$command" GUID " $id ") \
        >"$work/run.log" 2>&1 || status=$?
    [[ $status -eq 0 ]] || cat "$work/run.log" >&2
    check "GUID $how exits with status 0" equals "$status" 0
    check "GUID $how stores $id in both rows" equals "$(rows_with "$id")" 2
done

if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed; package: $deb"
