# bash completion for orvanel-cli. The commands and their options are read from the
# program's own --help, so every command it has is offered.
_orvanel_cli() {
  local cur prev words cword
  _init_completion || return
  local prog=${words[0]} cmd=${words[1]}
  if ((cword == 1)); then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$("$prog" --help 2>/dev/null |
        sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')" -- "$cur"))
    fi
    return
  fi
  case $prev in
    --format)
      COMPREPLY=($(compgen -W 'text csv json jsonl' -- "$cur"))
      return
      ;;
    --meal)
      COMPREPLY=($(compgen -W '0 1 2 3 4 5' -- "$cur"))
      return
      ;;
    -o | --output | --userfood)
      _filedir
      return
      ;;
  esac
  # Any other option that takes a value shows its kind in capitals ("--grams INT").
  if [[ $prev == --* ]] && "$prog" "$cmd" --help 2>/dev/null | grep -q -- "^ *$prev [A-Z]"; then
    return
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$("$prog" "$cmd" --help 2>/dev/null |
      grep -o -- '--[a-z][a-z-]*' | sort -u)" -- "$cur"))
  else
    _filedir
  fi
}
complete -F _orvanel_cli orvanel-cli
