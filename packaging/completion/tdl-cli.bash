# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tdl-cli: its commands, their options and arguments.

_tdl_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="info check-updates devices flights logbook track download-all pilot firmware score"
    local global_options="--port --verbose --quiet --manifest-url --help --version"
    local command_options="--port --verbose --quiet --manifest-url --help"

    case $prev in
        --port)
            COMPREPLY=($(compgen -f -- "${cur:-/dev/tty}"))
            return
            ;;
        -o | --output)
            _filedir
            return
            ;;
        --dir)
            _filedir -d
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W "igc kml" -- "$cur"))
            return
            ;;
        --rules)
            COMPREPLY=($(compgen -W "xcontest ffvl fai xcleague" -- "$cur"))
            return
            ;;
        --time-limit)
            return
            ;;
        --manifest-url | --software | --firmware | --pilot | --fr-serial | --glider-type | \
            --glider-id | --competition-class | --competition-id | --site | --info)
            return
            ;;
    esac

    # The command is the first word that is neither an option nor an
    # option's value.
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --port | --manifest-url) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$global_options" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options=""
    case $command in
        info | devices | flights) options="--json" ;;
        check-updates) options="--software --firmware --json" ;;
        logbook) options="-o --output --json" ;;
        track) options="--format -o --output --force" ;;
        download-all) options="--dir --format --force --wait --watch" ;;
        pilot)
            options="--pilot --fr-serial --glider-type --glider-id --competition-class"
            options+=" --competition-id --site --info --json"
            if [[ $cur != -* && ${words[*]:i+1:cword-i-1} != *set* ]]; then
                COMPREPLY=($(compgen -W "set" -- "$cur"))
                return
            fi
            ;;
        firmware)
            if [[ $cur != -* ]]; then
                _filedir s19
                return
            fi
            ;;
        score)
            options="--rules --exact --time-limit --json"
            if [[ $cur != -* ]]; then
                _filedir igc
                return
            fi
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options $command_options" -- "$cur"))
    fi
}
complete -F _tdl_cli tdl-cli
