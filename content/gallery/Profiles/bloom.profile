{"bloom": {"enabled": true, "threshold": 0.7}}
