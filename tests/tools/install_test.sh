#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks where the files went, and starts the installed
# program with a fresh home on a virtual X server until its start dialog is on the screen, with the
# program's icon at every size; then makes the Debian package, checks its contents and dependencies,
# and has lintian check it when lintian is installed.
# The start dialog is known by its window title ("Vendaro - Start": the brand and the dialog's caption
# from the program folder's Text.ini) among the shown windows of a display that no other program uses;
# an installed program that did not find its program folder has no caption to show.
set -uo pipefail
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
# The run ends the program itself; a program left over loses its display with the virtual X server.
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; exit 1; }
for f in bin/vendaro share/vendaro/Text.ini share/vendaro/Styles.xml share/vendaro/Logo.bmp \
         share/vendaro/Quickstart share/vendaro/Foregrounds share/vendaro/Backgrounds share/vendaro/Cliparts \
         share/vendaro/Patterns share/vendaro/Versos share/vendaro/Images share/vendaro/Icons share/vendaro/Marks \
         share/applications/vendaro.desktop share/icons/hicolor/scalable/apps/vendaro.svg \
         share/metainfo/example.vendaro.vendaro.metainfo.xml \
         share/man/man1/vendaro.1.gz share/doc/vendaro/copyright share/doc/vendaro/changelog.gz; do
    [[ -e "$prefix/$f" ]] || fail "installed: $f missing"
done
[[ -x "$prefix/bin/vendaro" ]] || fail "installed: bin/vendaro not executable"
# The network module, which the program opens from the library folder beside its bin/.
compgen -G "$prefix/lib*/vendaro/vendaro_network.so" >/dev/null || fail "installed: lib/vendaro/vendaro_network.so missing"
# The start-up loads no network library: the program itself needs none of them.
needed="$(readelf -d "$prefix/bin/vendaro" 2>/dev/null | grep -E 'NEEDED.*(libcurl|libQt6Network|libssl|libgssapi|libldap|libnghttp2)')"
[[ -z "$needed" ]] || fail "installed: bin/vendaro links the network stack: $needed"
[[ -e "$prefix/bin/Text.ini" ]] && fail "installed: program folder files beside the program in bin/"
for line in "[Desktop Entry]" "Type=Application" "Name=Vendaro" "Exec=vendaro" "Icon=vendaro" "Categories=Graphics;" \
            "Keywords=photo book;photobook;calendar;card;poster;wall art;print;album;"; do
    grep -qxF -- "$line" "$prefix/share/applications/vendaro.desktop" || fail "desktop entry: no line '$line'"
done
# The software centres' description names the desktop entry it launches, and AppStream's own check
# finds nothing wrong in it: no error, no warning (an info on the component id's .example domain
# only).
metainfo="$prefix/share/metainfo/example.vendaro.vendaro.metainfo.xml"
grep -qF '<launchable type="desktop-id">vendaro.desktop</launchable>' "$metainfo" 2>/dev/null ||
    fail "metainfo: does not launch vendaro.desktop"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/appstream.log" 2>&1
    status=$?
    if [[ $status -ne 0 ]] || grep -qE '^(E|W|P):' "$tmp/appstream.log"; then
        cat "$tmp/appstream.log"; fail "metainfo: appstreamcli validate found faults"
    fi
else
    echo "appstreamcli is not installed (tools/deps.sh installs it): the metainfo file was not validated"
fi
# The icon theme's pictures: a PNG's signature, then its header's width and height, at every size.
icon_sizes="16 32 48 64 128 256"
for size in $icon_sizes; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vendaro.png"
    printf -v header '%08x%08x' "$size" "$size"
    [[ "$(od -An -tx1 -N8 "$icon" 2>/dev/null | tr -d ' \n')" == 89504e470d0a1a0a &&
       "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" == "$header" ]] || fail "icon: no $size x $size PNG"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/vendaro.svg" 2>/dev/null || fail "icon: the scalable one is no SVG"
gzip -t "$prefix/share/man/man1/vendaro.1.gz" 2>/dev/null || fail "manual page: not gzipped"

# The run: nothing of the build tree or the caller's home, and a working folder of its own. The
# installed files are read-only, as in a system install, and the run must leave them as they are.
home="$tmp/home"; mkdir -p "$home" "$tmp/runtime" "$tmp/cwd"; chmod 700 "$tmp/runtime"
chmod -R a-w "$prefix"
# New files are made as a user's usually are: the copies the first start makes must be the user's to write.
umask 022

# The service on loopback: a web service that logs what it is asked and answers with nothing, and an
# upload port bound but not listening, so the probe is refused. The home's settings name both; without
# them the first start would ask the built-in addresses out on the network.
cat >"$tmp/service.py" <<'PY'
import http.server, socket, sys
log, ports = sys.argv[1], sys.argv[2]
refused = socket.socket()
refused.bind(("127.0.0.1", 0))  # kept, never listening: a connection is refused
class Service(http.server.BaseHTTPRequestHandler):
    def answer(self):
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()
        with open(log, "a") as f:
            f.write(self.command + " " + self.path + "\n")
    def do_HEAD(self): self.answer()
    def do_GET(self): self.answer()
    def log_message(self, *args): pass
server = http.server.HTTPServer(("127.0.0.1", 0), Service)
with open(ports, "w") as f:
    f.write("%d %d\n" % (server.server_address[1], refused.getsockname()[1]))
server.serve_forever()
PY
: >"$tmp/service.log"
/usr/bin/python3 "$tmp/service.py" "$tmp/service.log" "$tmp/ports" &
service=$!
trap 'kill "$service" 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [[ -s "$tmp/ports" ]] && break; sleep 0.1; done
read -r webport uploadport <"$tmp/ports" || { fail "the local service did not start"; exit 1; }
mkdir -p "$home/.config/Vendaro"
cat >"$home/.config/Vendaro/Vendaro.conf" <<INI
[Service]
ServiceURL=http://127.0.0.1:$webport/vendaro.php
SiteURL=http://127.0.0.1:$webport/
UploadHost=127.0.0.1
UploadPort=$uploadport
INI
chmod 600 "$home/.config/Vendaro/Vendaro.conf"
before="$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)"
cat >"$tmp/run.sh" <<'RUN'
cd "$CWD"
"$PROGRAM" >"$LOG" 2>&1 &
echo $! >"$PIDFILE"
if window="$(timeout 120 xdotool search --sync --onlyvisible --name '^Vendaro - Start$' 2>/dev/null | head -1)" &&
   [[ -n "$window" ]]; then
    started=0
    # The icon a window manager reads off the window, at every size the install has (the whole
    # property: past xprop's default length it shows the first pictures alone).
    xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' >"$ICONS"
    # The pictures read on the way (the windows' icons, the logo, the tool bar's) are PNG and BMP files
    # read by their signature: no picture format plugin is loaded for them.
    grep -o '[^ ]*/imageformats/[^ ]*' "/proc/$(cat "$PIDFILE")/maps" | sort -u >"$PLUGINS"
else
    started=1; echo "Shown windows:"; xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null
fi
kill -0 "$(cat "$PIDFILE")" 2>/dev/null || { echo "The program ended"; started=1; }
kill "$(cat "$PIDFILE")" 2>/dev/null
exit $started
RUN
if ! env -u VENDARO_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_DATA_DIRS -u XDG_CONFIG_DIRS \
        HOME="$home" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb CWD="$tmp/cwd" \
        PROGRAM="$prefix/bin/vendaro" LOG="$tmp/program.log" PIDFILE="$tmp/pid" ICONS="$tmp/icons" PLUGINS="$tmp/plugins" \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash "$tmp/run.sh"; then
    fail "the installed program did not show its start dialog"; cat "$tmp/program.log"
fi
[[ -e "$tmp/plugins" && ! -s "$tmp/plugins" ]] ||
    fail "picture format plugins loaded before the start dialog: $(tr '\n' ' ' <"$tmp/plugins" 2>/dev/null)"
# A window's icon up to 128 pixels: no window manager draws one larger.
expected_icons="$(for size in 16 32 48 64 128; do echo "Icon ($size x $size)"; done)"
[[ "$(sort -t'(' -k2n "$tmp/icons" 2>/dev/null)" == "$expected_icons" ]] ||
    fail "the start dialog's icon (_NET_WM_ICON) has the sizes: $(tr '\n' ' ' <"$tmp/icons" 2>/dev/null)"
# The data folder is the user's: the layouts copied there at the first start, the program's own files
# unchanged.
[[ "$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)" == "$before" ]] || fail "the run wrote into the install"
cmp -s "$prefix/share/vendaro/Styles.xml" "$home/.local/share/Vendaro/Styles.xml" ||
    fail "the first start did not copy Styles.xml into ~/.local/share/Vendaro"
# The user's copies of read-only installed files are the user's to change.
for f in Styles.xml Styles2.xml; do
    mode="$(stat -c %a "$home/.local/share/Vendaro/$f" 2>/dev/null)"
    [[ "$mode" == 644 ]] || fail "the user's $f has mode ${mode:-(none)}, not 644"
done
# The start asked the service named in the settings: the site first, then the update check.
grep -qx 'HEAD /' "$tmp/service.log" || fail "the start did not ask the local site (asked: $(tr '\n' ';' <"$tmp/service.log"))"
grep -q '^GET /vendaro.php?ACTION=UPDATECHECK2&' "$tmp/service.log" || fail "the start did not ask the local service for updates"
chmod -R u+w "$prefix"

# The Debian package of the same install, with the dependencies dpkg-shlibdeps finds.
if cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1; then
    deb="$(ls "$tmp"/package/vendaro_*.deb 2>/dev/null | head -1)"
    if [[ -z "$deb" ]]; then
        fail "cpack: no vendaro_*.deb"; ls "$tmp/package"
    else
        contents="$(dpkg-deb -c "$deb")"
        for f in ./usr/bin/vendaro ./usr/lib/vendaro/vendaro_network.so ./usr/share/applications/vendaro.desktop \
                 ./usr/share/vendaro/Text.ini ./usr/share/vendaro/Styles.xml ./usr/share/icons/hicolor/256x256/apps/vendaro.png \
                 ./usr/share/metainfo/example.vendaro.vendaro.metainfo.xml \
                 ./usr/share/man/man1/vendaro.1.gz ./usr/share/doc/vendaro/copyright ./usr/share/doc/vendaro/changelog.gz; do
            grep -qE " ${f//./\\.}\$" <<<"$contents" || fail "package: $f missing"
        done
        [[ "$(dpkg-deb -f "$deb" Package)" == vendaro ]] || fail "package: not named vendaro"
        [[ "$(dpkg-deb -f "$deb" Maintainer)" == *@* ]] || fail "package: no maintainer"
        depends="$(dpkg-deb -f "$deb" Depends)"
        for p in libc6 libqt6widgets6 libcurl4 qt6-qpa-plugins fonts-liberation2 fonts-liberation fonts-crosextra-carlito fonts-urw-base35; do
            grep -qE "(^|, )$p( |,|\$)" <<<"$depends" || fail "package: does not depend on $p ($depends)"
        done
        [[ "$(dpkg-deb -f "$deb" Recommends)" == *xdg-utils* ]] || fail "package: does not recommend xdg-utils"
        grep -q caladea <<<"$depends" && fail "package: depends on a font the list offers nothing of ($depends)"
        # The network module is the program's own: no ldconfig, no maintainer scripts.
        mkdir -p "$tmp/control" && dpkg-deb -e "$deb" "$tmp/control"
        for script in preinst postinst prerm postrm; do
            [[ -e "$tmp/control/$script" ]] && fail "package: has a $script script"
        done
        # lintian as Debian's archive checks a package: no error and no warning.
        if command -v lintian >/dev/null; then
            echo "lintian --fail-on error,warning $(basename "$deb"):"
            lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1
            status=$?
            cat "$tmp/lintian.log"
            [[ $status -eq 0 ]] || fail "lintian: errors or warnings on $(basename "$deb")"
        else
            echo "lintian is not installed (tools/deps.sh installs it): the package was not checked by it"
        fi
    fi
else
    cat "$tmp/cpack.log"; fail "cpack -G DEB"
fi
[[ $failures -eq 0 ]] && echo "ok   installed, started to the start dialog with its icon, packaged"
exit $failures
