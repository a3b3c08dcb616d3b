#!/bin/sh
# Starts toolhost from a build tree (default: ./build).
#
# Without a Pravik Lumo on USB (vendor 04d8, product f88e) the device
# simulator stands in for it: orvane-devsim runs on a pseudo-terminal whose
# path goes to toolhost in ORVANE_EXTRA_PORTS, and it is stopped when toolhost
# exits. A device that is plugged in, or ORVANE_EXTRA_PORTS set by the caller,
# is used as it is.
set -eu

BUILD=${1:-build}
TOOLHOST="$BUILD/bin/toolhost"
DEVSIM="$BUILD/bin/orvane-devsim"

if [ ! -x "$TOOLHOST" ]; then
    echo "run-toolhost: no $TOOLHOST; build first (cmake --build $BUILD)" >&2
    exit 1
fi

# True when a serial port of the machine belongs to the device.
device_port_present() {
    for tty in /sys/class/tty/*; do
        [ -e "$tty/device" ] || continue
        dir=$(readlink -f "$tty/device") || continue
        # The USB IDs sit on the USB device above the serial interface.
        while [ -n "$dir" ] && [ "$dir" != "/" ]; do
            if [ -r "$dir/idVendor" ] && [ -r "$dir/idProduct" ]; then
                if [ "$(cat "$dir/idVendor")" = "04d8" ] && [ "$(cat "$dir/idProduct")" = "f88e" ]; then
                    return 0
                fi
                break
            fi
            dir=$(dirname "$dir")
        done
    done
    return 1
}

SIM_PID=
SIM_DIR=

stop_simulator() {
    if [ -n "$SIM_PID" ]; then
        kill "$SIM_PID" 2>/dev/null || true
        wait "$SIM_PID" 2>/dev/null || true
        SIM_PID=
    fi
    if [ -n "$SIM_DIR" ]; then
        rm -rf "$SIM_DIR"
        SIM_DIR=
    fi
}

if [ -n "${ORVANE_EXTRA_PORTS:-}" ]; then
    echo "run-toolhost: using the ports in ORVANE_EXTRA_PORTS: $ORVANE_EXTRA_PORTS"
elif device_port_present; then
    echo "run-toolhost: Pravik Lumo found on USB; using the device."
elif [ ! -x "$DEVSIM" ]; then
    echo "run-toolhost: no Pravik Lumo on USB and no $DEVSIM; starting without a device." >&2
else
    SIM_DIR=$(mktemp -d "${TMPDIR:-/tmp}/orvane-devsim.XXXXXX")
    trap stop_simulator EXIT
    trap 'stop_simulator; exit 130' INT
    trap 'stop_simulator; exit 143' TERM
    port="$SIM_DIR/ttyORV$$"
    "$DEVSIM" --quiet "$port" >"$SIM_DIR/devsim.log" 2>&1 &
    SIM_PID=$!
    tries=0
    while [ ! -e "$port" ] && [ "$tries" -lt 50 ] && kill -0 "$SIM_PID" 2>/dev/null; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if [ -e "$port" ]; then
        ORVANE_EXTRA_PORTS=$port
        export ORVANE_EXTRA_PORTS
        echo "run-toolhost: no Pravik Lumo on USB; the device simulator orvane-devsim stands in for it at $port"
        echo "run-toolhost: (ORVANE_EXTRA_PORTS=$port); it stops when toolhost exits."
    else
        echo "run-toolhost: the device simulator did not start; starting without a device:" >&2
        cat "$SIM_DIR/devsim.log" >&2 || true
        stop_simulator
    fi
fi

status=0
"$TOOLHOST" || status=$?
stop_simulator
exit "$status"
